// The type, budget and variation screens through the scripted backend, and their rules.
#include "entry/CTypeDlg.h"

#include <gmock/gmock.h>

#include "LedgerScreenFixture.h"
#include "entry/CVariationDlg.h"
#include "entry/TypeBudget.h"
#include "resources/ids/TypeDlgIds.h"
#include "resources/ids/VariationDlgIds.h"

namespace tb::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Each test scripts the user's steps, runs the dialog to its end through Run, and then reads the
// stored record back from the ledger. The screen's display is checked inside the script, and what
// it saved is checked afterwards.
class TypeDlgTest : public LedgerScreenFixture {
  protected:
    // The script is loaded before DoModal, which plays it while the dialog is open. The key is
    // copied out before the local dialog is destroyed, so a test can find a record the dialog has
    // just added. The Finished check catches a dialog that closes with steps still unplayed, whose
    // expectations would otherwise go unchecked.
    int Run(bool income, TypeForm form, std::uint32_t key, const std::string& script) {
        ui.Script(script);
        CTypeDlg dialog(ui, app, income, form, key);
        int result = dialog.DoModal();
        returnedKey = dialog.typeKey();
        EXPECT_TRUE(ui.player().Finished());
        return result;
    }
    // A failed read is reported but does not stop the test. The record is zeroed first, so the
    // checks that follow compare against defined values.
    TypeRecord Type(bool income, std::uint32_t key) {
        TypeRecord type{};
        EXPECT_TRUE(app.GetType(key, income, type));
        return type;
    }
    // Writes straight to the table, bypassing the dialog's rules, so a test can start from factors
    // that no screen has produced. ASSERT_TRUE needs a function returning void, and on failure it
    // leaves only this helper while the calling test goes on.
    void Store(bool income, std::uint32_t key, const TypeRecord& type) {
        ASSERT_TRUE(app.tables().types(income).RewriteKey(key, type));
    }
    // Holds the key from the latest Run only; the next Run overwrites it.
    std::uint32_t returnedKey = 0;
};

TEST(BudgetPeriod, EntriesStandForTheirDays) {
    EXPECT_THAT(BudgetPeriodTexts(),
                ElementsAre("N/A", "day(s)", "week(s)", "month(s)", "2 month(s)", "3 month(s)",
                            "4 month(s)", "6 month(s)", "year(s)"));
    // The position is the list entry and must follow the order of the texts above. Spans of months
    // count 31 days each, so "6 month(s)" at entry 7 is 6 x 31 = 186, while a year is 365 and not
    // 12 x 31 = 372.
    const std::uint32_t days[] = {0, 1, 7, 31, 62, 93, 124, 186, 365};
    for (int entry = 0; entry < 9; ++entry) {
        EXPECT_EQ(BudgetPeriodDays(entry), days[entry]);
        // The way back must give the same entry, because stored types keep the days and not the
        // list position.
        EXPECT_EQ(BudgetPeriodEntry(days[entry]), entry);
    }
}

// The twelve months shown run from the given month. From January 2004 they end in December 2004,
// but from May 2004 they end in April 2005, so the title needs both years.
TEST(Variation, TitleShowsOneYearInJanuaryAndTwoOtherwise) {
    EXPECT_EQ(VariationTitle(2004, 1), "Variation 2004");
    EXPECT_EQ(VariationTitle(2004, 5), "Variation 2004/2005");
}

TEST_F(TypeDlgTest, TypingABudgetWithoutPeriodMakesItMonthlyAndOffersTheVariations) {
    const std::uint32_t car = ledger.KeyOf(kExpenseTypeTable, "Car");
    // The steps depend on their order: the period is still "N/A" until 150 is typed, and that
    // alone moves it to "month(s)" and brings up the variation button. The later "15a" is refused
    // as a whole, so the field falls back to 150 and not to 15.
    Run(false, TypeForm::Set, car,
        ScriptBuilder()
            .Expect(TypeDlg::kPeriodList, {{"text", "N/A"}})
            .Expect(TypeDlg::kVariationButton, {{"visible", false}})
            .Expect(TypeDlg::kTypeList, {{"visible", false}})
            .Type(TypeDlg::kBudgetField, "150")
            .Expect(TypeDlg::kPeriodList, {{"text", "month(s)"}})
            .Expect(TypeDlg::kVariationButton, {{"visible", true}})
            .Type(TypeDlg::kBudgetField, "15a")
            .Expect(TypeDlg::kBudgetField, {{"text", "150"}})
            .Click(kControlOk));
    TypeRecord type = Type(false, car);
    EXPECT_EQ(type.budget, 150);
    EXPECT_EQ(type.budgetPeriodDays, kBudgetMonth);
    // A budget that has just become monthly starts with the same amount in each month, which is a
    // factor of 1.
    EXPECT_THAT(type.monthFactor, Each(1.0f));
    ExpectSoundLedger();
}

TEST_F(TypeDlgTest, NoPeriodClearsTheBudgetAndYearlyResetsTheFactors) {
    const std::uint32_t car = ledger.KeyOf(kExpenseTypeTable, "Car");
    TypeRecord type = Type(false, car);
    type.budget = 200;
    type.budgetPeriodDays = kBudgetMonth;
    // Gives factors from 0.5 to 11.5. None of them equals 1, so finding 1 in each month later
    // proves that the dialog reset them.
    for (int month = 0; month < 12; ++month)
        type.monthFactor[month] = 0.5f + month;
    // Must come before Run, since the dialog shows what the ledger holds when it opens.
    Store(false, car, type);

    // Changing the period from monthly to yearly keeps the amount of 200 but drops the monthly
    // spread, so the variation button goes away and the factors return to 1.
    Run(false, TypeForm::Set, car,
        ScriptBuilder()
            .Expect(TypeDlg::kBudgetField, {{"text", "200.00"}})
            .Expect(TypeDlg::kVariationButton, {{"visible", true}})
            .Select(TypeDlg::kPeriodList, "year(s)")
            .Expect(TypeDlg::kVariationButton, {{"visible", false}})
            .Click(kControlOk));
    // Read again, because the local copy still holds the values written before the dialog ran.
    type = Type(false, car);
    EXPECT_EQ(type.budget, 200);
    EXPECT_EQ(type.budgetPeriodDays, kBudgetYear);
    EXPECT_THAT(type.monthFactor, Each(1.0f));

    // Starts from the yearly budget of 200 saved by the first run. Choosing "N/A" sets the amount
    // to 0.00 at once, before the dialog is confirmed, and Enter then stores it.
    Run(false, TypeForm::Set, car,
        ScriptBuilder()
            .Select(TypeDlg::kPeriodList, "N/A")
            .Expect(TypeDlg::kBudgetField, {{"text", "0.00"}})
            .Expect(TypeDlg::kVariationButton, {{"visible", false}})
            .Enter());
    type = Type(false, car);
    EXPECT_EQ(type.budget, 0);
    EXPECT_EQ(type.budgetPeriodDays, kBudgetNone);
    ExpectSoundLedger();
}

TEST_F(TypeDlgTest, NewTypeTakesCurrencyOneAndRefusesTakenNamesOfItsOwnTable) {
    // The taken names differ from the stored "Car" and "Salary" in letter case, so the comparison
    // has to ignore case. The message depends on which of the two tables is searched.
    struct Case {
        bool income;
        const char* taken;
        const char* message;
    } cases[] = {
        {false, "car", "This type of expense already exists."},
        {true, "SALARY", "This type of income already exists."},
    };
    // Both rounds share one ledger and both add "Aaa new". The second is accepted because expense
    // and income types are separate tables, and a name is taken only within its own.
    for (const Case& c : cases) {
        // Three attempts to confirm: the empty name is refused without a message, the taken name
        // with one that has to be answered, and the third name is accepted and closes the dialog.
        EXPECT_EQ(Run(c.income, TypeForm::New, 0,
                      ScriptBuilder()
                          .On(TypeDlg::kDialog)
                          .Expect(TypeDlg::kNameField, {{"text", "New name"}})
                          .Expect(TypeDlg::kCurrencyList, {{"index", 1}})
                          .Type(TypeDlg::kNameField, "")
                          .Click(kControlOk)
                          .Type(TypeDlg::kNameField, c.taken)
                          .Click(kControlOk)
                          .AnswerOk()
                          .Type(TypeDlg::kNameField, "Aaa new")
                          .Type(TypeDlg::kBudgetField, "20")
                          .Click(kControlOk)),
                  kResultOk);
        // The log keeps the messages of both rounds, so the latest one belongs to this case.
        EXPECT_EQ(ui.Events("message").back()["text"], c.message);
        TypeRecord type = Type(c.income, returnedKey);
        EXPECT_EQ(LoadText(type.name), "Aaa new");
        EXPECT_EQ(type.budgetCurrencyIndex, 1u);
        EXPECT_EQ(type.budget, 20);
        // The new type was added last but comes first, as the table is kept in order of name: "Aaa
        // new" sorts before "Authoring Rights" and "Banking fees".
        EXPECT_EQ(RecordNames(app, c.income ? kIncomeTypeTable : kExpenseTypeTable).front(),
                  "Aaa new");
    }
    // One message for each taken name. A third would mean that the empty name had also brought one
    // up.
    EXPECT_EQ(ui.Events("message").size(), 2u);
    ExpectSoundLedger();
}

// For this type the name field is disabled and the keyboard picture hidden, while amount and
// currency stay open to change and are stored as usual.
TEST_F(TypeDlgTest, BankingFeesTypeTakesABudgetButKeepsItsName) {
    const std::uint32_t fees = ledger.KeyOf(kExpenseTypeTable, "Banking fees");
    Run(false, TypeForm::Set, fees,
        ScriptBuilder()
            .Expect(TypeDlg::kNameField, {{"enabled", false}, {"text", "Banking fees"}})
            .Expect(TypeDlg::kKeyboardPicture, {{"visible", false}})
            .Type(TypeDlg::kBudgetField, "12")
            .Select(TypeDlg::kCurrencyList, 3)
            .Click(kControlOk));
    TypeRecord type = Type(false, fees);
    EXPECT_EQ(LoadText(type.name), "Banking fees");
    EXPECT_EQ(type.budget, 12);
    EXPECT_EQ(type.budgetCurrencyIndex, 3u);
    ExpectSoundLedger();
}

TEST_F(TypeDlgTest, BudgetFormWritesEachTypeLeftAndOnlyThoseOnCancel) {
    // Table positions count from 1 and list entries from 0, so this key belongs to the entry at
    // index 0, "Authoring Rights".
    const std::uint32_t first = app.tables().KeyAt(kIncomeTypeTable, 1);
    // Choosing "Rent" in the list writes the type being left, so its 75 in currency 4 is stored
    // before Cancel. The fields are then filled from "Rent" itself, which is why amount and
    // currency go back to zero. The 900 is still unsaved when Cancel comes and is dropped.
    Run(true, TypeForm::Budget, first,
        ScriptBuilder()
            .Expect(TypeDlg::kNameField, {{"visible", false}})
            .Expect(TypeDlg::kKeyboardPicture, {{"visible", false}})
            .Expect(TypeDlg::kTypeList, {{"index", 0}, {"text", "Authoring Rights"}})
            .Expect(TypeDlg::kNameLabel, {{"text", "Type"}})
            .Type(TypeDlg::kBudgetField, "75")
            .Select(TypeDlg::kCurrencyList, 4)
            .Select(TypeDlg::kTypeList, "Rent")
            .Expect(TypeDlg::kBudgetField, {{"text", "0.00"}})
            .Expect(TypeDlg::kCurrencyList, {{"index", 0}})
            .Type(TypeDlg::kBudgetField, "900")
            .Cancel());
    TypeRecord rights = Type(true, first);
    EXPECT_EQ(rights.budget, 75);
    EXPECT_EQ(rights.budgetPeriodDays, kBudgetMonth);
    EXPECT_EQ(rights.budgetCurrencyIndex, 4u);
    // Still 0: Cancel discards the type on show but does not undo those already left.
    EXPECT_EQ(Type(true, ledger.KeyOf(kIncomeTypeTable, "Rent")).budget, 0);
    EXPECT_THAT(ui.Events("open").front()["caption"], "Budget");
    ExpectSoundLedger();
}

TEST_F(TypeDlgTest, VariationGridStartsWithTheCurrentMonthAndStoresFactors) {
    // Set before the dialogs open, because the grid begins with the month of this date. With May
    // first, cell n stands for monthFactor[(4 + n) % 12]: cell 0 is index 4, cell 5 is index 9
    // (October) and cell 11 is index 3 (April).
    fake.clock().Set(Date(2004, 5, 10, 9));
    const std::uint32_t car = ledger.KeyOf(kExpenseTypeTable, "Car");
    // A cell shows the budget times its factor and is stored as amount / budget: 300 / 200 = 1.5
    // and 100 / 200 = 0.5. The second opening shows 300.00 although the type screen has not been
    // confirmed yet, so that screen holds the accepted factors until its own OK. The 0 typed for
    // June is lost with Cancel.
    Run(false, TypeForm::Set, car,
        ScriptBuilder()
            .Type(TypeDlg::kBudgetField, "200")
            .Click(TypeDlg::kVariationButton)
            .On(VariationDlg::kDialog)
            .Expect(VariationDlg::kMonthLabels[0], {{"text", "May"}})
            .Expect(VariationDlg::kMonthLabels[11], {{"text", "April"}})
            .Expect(VariationDlg::kCellFields[0], {{"text", "200.00"}})
            .Type(VariationDlg::kCellFields[0], "300")
            .Type(VariationDlg::kCellFields[11], "100")
            // Texts that would store an infinite or imprecise factor are refused as typed.
            .Type(VariationDlg::kCellFields[5], "1e39")
            .Type(VariationDlg::kCellFields[6], "1234567890123456789012345678901234567890")
            .Type(VariationDlg::kCellFields[7], "1234567.89")
            .Expect(VariationDlg::kCellFields[5], {{"text", "200.00"}})
            .Expect(VariationDlg::kCellFields[6], {{"text", "200.00"}})
            .Expect(VariationDlg::kCellFields[7], {{"text", "200.00"}})
            .Click(kControlOk)
            .On(TypeDlg::kDialog)
            .Click(TypeDlg::kVariationButton)
            .On(VariationDlg::kDialog)
            .Expect(VariationDlg::kCellFields[0], {{"text", "300.00"}})
            .Type(VariationDlg::kCellFields[1], "0")
            .Cancel()
            .On(TypeDlg::kDialog)
            .Click(kControlOk));
    TypeRecord type = Type(false, car);
    EXPECT_FLOAT_EQ(type.monthFactor[4], 1.5f); // May
    EXPECT_FLOAT_EQ(type.monthFactor[3], 0.5f); // April, the last cell
    EXPECT_FLOAT_EQ(type.monthFactor[5], 1.0f); // June: the cancelled change is not kept
    EXPECT_FLOAT_EQ(type.monthFactor[9], 1.0f); // October: the refused texts left it
    auto opens = ui.Events("open");
    // Stops here on a wrong count, since the next line reads by index. The three are the type
    // screen and the two visits to the grid.
    ASSERT_EQ(opens.size(), 3u);
    EXPECT_EQ(opens[1]["caption"], "Variation 2004/2005");
    ExpectSoundLedger();
}

TEST_F(TypeDlgTest, VariationOfAZeroBudgetKeepsPlainFactors) {
    // In January the first cell is monthFactor[0], so the 50 typed below and the 3 set beforehand
    // concern the same month.
    fake.clock().Set(Date(2004, 1, 10, 9));
    TypeRecord type = NewTypeRecord();
    type.monthFactor[0] = 3;
    ui.Script(ScriptBuilder().Type(VariationDlg::kCellFields[0], "50").Enter());
    // The dialog is run directly on a record that is not in the ledger, and its outcome is read
    // from record().
    CVariationDlg variation(ui, app, 0, type);
    EXPECT_EQ(variation.DoModal(), kResultOk);
    EXPECT_EQ(variation.caption(), "Variation 2004");
    // An amount divided by a zero budget gives no usable factor, so neither the 50 typed nor the
    // earlier 3 survives and each month ends at 1.
    EXPECT_THAT(variation.record().monthFactor, Each(1.0f));
}

} // namespace
} // namespace tb::testing
