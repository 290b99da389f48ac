// The main screen's plain form logic: what the form shows, the repetition list and the
// destination account.
#include "entry/MainForm.h"

#include <gtest/gtest.h>

namespace tb::testing {
namespace {

TEST(RepeatFitsList, OnlyNoneMonthlyUpToElevenAndMonthlyIndefinitelyFit) {
    // The list has an entry for no repetition (0), one for each monthly count from 1 to 11, and
    // one for monthly without end (12). A count of 0 means no repetition, so the period does not
    // matter and weekly x0 still gives entry 0. With the indefinite flag set, a count of 0 is a
    // real repetition and the period matters again.
    struct Case {
        std::uint32_t settings;
        std::int32_t count;
        bool fits;
        int entry;
    } cases[] = {
        {kPeriodMonth, 0, true, 0},
        {kPeriodWeek, 0, true, 0},
        {kPeriodMonth, 5, true, 5},
        {kPeriodMonth, 11, true, 11},
        {kPeriodMonth, 12, false, -1},
        {kPeriodWeek, 3, false, -1},
        {kPeriodMonth | kRepeatIndefinitely, 0, true, 12},
        {kPeriodYear | kRepeatIndefinitely, 0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.settings) + " x" + std::to_string(c.count));
        EXPECT_EQ(RepeatFitsList(c.settings, c.count), c.fits);
        // The entry is asked for only when the repetition fits; the -1 in the other rows is a
        // filler that is not compared.
        if (c.fits) {
            EXPECT_EQ(RepeatListEntry(c.settings, c.count), c.entry);
        }
    }
}

TEST(ShapeForm, FollowsTheKindTheRepetitionAndTheModesChequeNumbering) {
    using K = OperationKind;
    // Cheques are numbered only for an expense whose mode has a counter. A counter of 0 still
    // counts as numbering and differs from kNoChequeNumbering, while income and transfers ignore
    // even a counter of 41. A transfer is shown in red and takes its types from the expense table,
    // as an expense does.
    struct Case {
        FormState state;
        bool destination; // destination list and arrow shown, mode list hidden
        bool red;
        TableId types;
        bool cheques;
        // False only in the weekly x3 row, a repetition the list has no entry for.
        bool repeatList; // else the custom repetition button
        int repeatEntry;
    } cases[] = {
        {{K::Expense, kPeriodMonth, 0, kNoChequeNumbering},
         false,
         true,
         kExpenseTypeTable,
         false,
         true,
         0},
        {{K::Expense, kPeriodMonth, 3, 41}, false, true, kExpenseTypeTable, true, true, 3},
        {{K::Expense, kPeriodMonth, 0, 0}, false, true, kExpenseTypeTable, true, true, 0},
        {{K::Income, kPeriodMonth, 0, 41}, false, false, kIncomeTypeTable, false, true, 0},
        {{K::Transfer, kPeriodMonth, 0, 41}, true, true, kExpenseTypeTable, false, true, 0},
        {{K::Expense, kPeriodMonth | kRepeatIndefinitely, 0, kNoChequeNumbering},
         false,
         true,
         kExpenseTypeTable,
         false,
         true,
         kRepeatEntryIndefinitely},
        {{K::Income, kPeriodWeek, 3, kNoChequeNumbering},
         false,
         false,
         kIncomeTypeTable,
         false,
         false,
         0},
    };
    // The trace names the state, because a failed comparison of two flags would not tell which row
    // it came from.
    for (const Case& c : cases) {
        const FormShape shape = ShapeForm(c.state);
        SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.state.kind) << " repeat "
                                          << c.state.repeatSettings << " x" << c.state.repeatCount
                                          << " counter " << c.state.chequeCounter);
        EXPECT_EQ(shape.destinationShown, c.destination);
        // The mode and destination lists exclude each other, so one column of the table covers
        // both. The same goes for the repetition list and the custom button.
        EXPECT_EQ(shape.modeShown, !c.destination);
        EXPECT_EQ(shape.amountInRed, c.red);
        EXPECT_EQ(shape.typeTable, c.types);
        EXPECT_EQ(shape.numbersCheques, c.cheques);
        EXPECT_EQ(shape.repeatListShown, c.repeatList);
        EXPECT_EQ(shape.customRepeatShown, !c.repeatList);
        // The entry has a meaning only while the list is shown, so the 0 in the weekly row is not
        // checked.
        if (c.repeatList) {
            EXPECT_EQ(shape.repeatEntry, c.repeatEntry);
        }
    }
}

} // namespace
} // namespace tb::testing
