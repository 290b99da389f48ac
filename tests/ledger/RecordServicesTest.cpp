// Record services of the application object over a real ledger file.
#include <gtest/gtest.h>

#include "ledger/CTallyApp.h"
#include "ledger/LedgerCheck.h"
#include "ledger/RecordText.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

using testing::FakePlatform;

// Each test starts from a newly created ledger file and works through the application object: it
// adds, finds, renames and deletes records, then reads the tables, the counts or the reopened file
// to see the effect. Two ways of naming a record run through the tests. An index is a row's
// position, counted from 1, and shifts when a table is sorted or a row is deleted; a key stays
// with its record. The last test needs no ledger and covers the text conversion used for record
// fields.
class RecordServices : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(app.CreateLedger(fake.root().File("TallyBase.tbk"))); }

    // Type, mode and twin links stay 0, so a test that needs them has to set them itself.
    OperationRecord Operation(std::uint32_t account, Amount amount, std::uint8_t flags = 0) {
        OperationRecord op{};
        op.accountKey = account;
        op.amount = amount;
        op.flags = flags;
        op.date = testing::Date(2004, 3, 1);
        return op;
    }

    std::vector<std::string> Names(TableId table) {
        std::vector<std::string> names;
        // Generic because account, mode and type records are different structs that share only a
        // name field here. A table that is neither accounts, modes nor income types falls through
        // to the expense types.
        auto add = [&](unsigned, std::uint32_t, const auto& record) {
            names.push_back(LoadText(record.name));
        };
        const LedgerTables& tables = app.tables();
        if (table == kAccountTable)
            tables.accounts.ForEach(add);
        else if (table == kModeTable)
            tables.modes.ForEach(add);
        else
            tables.types(table == kIncomeTypeTable).ForEach(add);
        return names;
    }

    FakePlatform fake;
    CTallyApp app{fake.platform()};
};

TEST_F(RecordServices, NewLedgerHoldsTheDefaultRowsSorted) {
    const RowCounts& counts = app.counts();
    EXPECT_EQ(counts.modes, 4u);
    EXPECT_EQ(counts.expenseTypes, 16u);
    EXPECT_EQ(counts.incomeTypes, 6u);
    EXPECT_EQ(counts.currencies, 24u);
    EXPECT_EQ(counts.accounts, 0u);
    EXPECT_EQ(counts.operations, 0u);
    EXPECT_EQ(Names(kModeTable),
              (std::vector<std::string>{"Cash", "Cheque", "Credit Card", "Transfer"}));
    EXPECT_EQ(Names(kIncomeTypeTable),
              (std::vector<std::string>{"Authoring Rights", "Bills", "Other", "Rent", "Salary",
                                        "Stock Options"}));
    auto expenses = Names(kExpenseTypeTable);
    ASSERT_EQ(expenses.size(), 16u);
    EXPECT_EQ(expenses.front(), "Banking fees");
    EXPECT_EQ(expenses.back(), "Transports");
    EXPECT_TRUE(CheckLedger(app.ledger()).empty());

    const SettingsRecord& settings = app.settings();
    EXPECT_EQ(settings.formatMark, 1u);
    // Both times can equal the clock's present value only because the fake clock stands still in
    // between.
    EXPECT_EQ(settings.lastStartTime, fake.clock().Now());
    EXPECT_EQ(settings.lastArchiveTime, fake.clock().Now());
    EXPECT_EQ(settings.displayCurrencyIndex, 1u);
    EXPECT_EQ(settings.historyMonths, 3);

    ModeRecord cheque{};
    ASSERT_TRUE(
        app.GetMode(app.tables().KeyAt(kModeTable, app.FindByName(kModeTable, "Cheque")), cheque));
    EXPECT_EQ(cheque.chequeCounter, 0);
}

TEST_F(RecordServices, NewLedgerDirectoryMatchesTheFormat) {
    std::vector<std::string> rows;
    for (const TableInfo& t : app.ledger().Directory())
        rows.push_back(t.name + " " + std::to_string(t.count) + "/" + std::to_string(t.capacity));
    // The last entry's 51 equals the sum of the other counts: 4 + 16 + 6 + 24 + 1.
    EXPECT_EQ(rows,
              (std::vector<std::string>{"J 0/50", "A 0/5", "B 4/10", "C 16/30", "D 6/12", "E 0/0",
                                        "F 24/24", "G 0/0", "H 0/0", "I 1/1", "Datas 51/51"}));
}

TEST_F(RecordServices, FindByNameIgnoresCaseAndRefusesOtherTables) {
    EXPECT_NE(app.FindByName(kModeTable, "cHEQUE"), 0u);
    EXPECT_EQ(app.FindByName(kModeTable, ""), 0u);
    // The whole name has to match, not just its beginning. An index of 0 means not found, which
    // works because rows count from 1.
    EXPECT_EQ(app.FindByName(kModeTable, "Cheques"), 0u);
    EXPECT_EQ(app.FindByName(kOperationTable, "Cheque"), 0u);
    EXPECT_EQ(app.FindByName(kExpenseTypeTable, "banking FEES"), 1u);
}

TEST_F(RecordServices, ModeNameOfKeyZeroIsTransfer) {
    ModeRecord renamed{};
    unsigned index = app.FindByName(kModeTable, "Transfer");
    ASSERT_TRUE(app.tables().modes.Read(index, renamed));
    // The new name still sorts last among the four modes, so index stays right for the lookup
    // below. Key 0 names no row, and its text must not follow the renamed one.
    StoreText(renamed.name, "Virement");
    ASSERT_TRUE(app.tables().modes.Rewrite(index, renamed).ok());
    EXPECT_EQ(app.ModeName(0), "Transfer");
    EXPECT_EQ(app.ModeName(app.tables().KeyAt(kModeTable, index)), "Virement");
}

TEST_F(RecordServices, AddModeReturnsTheIndexBeforeSortingAndKeepsTheTableSorted) {
    ModeRecord mode{};
    StoreText(mode.name, "Bank card");
    const WriteResult added = app.AddMode(mode);
    ASSERT_TRUE(added);
    // The record is appended as row 5, then sorting moves it before Cash to row 1. After the call
    // only the key still leads to it.
    EXPECT_EQ(added.index(), 5u);
    EXPECT_EQ(app.counts().modes, 5u);
    EXPECT_EQ(app.tables().IndexOf(kModeTable, added.key()), 1u);
    EXPECT_TRUE(CheckLedger(app.ledger()).empty());
}

TEST_F(RecordServices, DeletingOneTransferHalfDeletesBoth) {
    const std::uint32_t otherKey = app.AddOperation(Operation(1, 5)).key();
    ASSERT_NE(app.AddOperation(Operation(1, 10, kOpTransfer)).key(), 0u);
    const std::uint32_t targetKey =
        app.AddOperation(Operation(2, 10, kOpTransfer | kOpIncome)).key();
    ASSERT_NE(otherKey, 0u);
    ASSERT_NE(targetKey, 0u);
    OperationRecord source{};
    ASSERT_TRUE(app.tables().operations.Read(2, source));
    // The link can be set only now, as the target's key is known once it has been added. Only the
    // source points to its twin; the target's own twinKey stays 0.
    source.twinKey = targetKey;
    ASSERT_TRUE(app.tables().operations.Rewrite(2, source).ok());

    ASSERT_TRUE(app.DeleteOperation(2));
    EXPECT_EQ(app.counts().operations, 1u);
    // Rows 2 and 3 are gone, and the unrelated operation added first is the one left.
    EXPECT_EQ(app.tables().KeyAt(kOperationTable, 1), otherKey);
}

TEST_F(RecordServices, ReopenedLedgerKeepsSettingsAndCounts) {
    app.settings().historyMonths = 7;
    ASSERT_TRUE(app.SaveSettings().ok());
    AccountRecord account{};
    StoreText(account.name, "Bank");
    OperationRecord op = Operation(app.AddAccount(account).key(), 5);
    // A mode, a type and a real account let the operation pass the checks made when the ledger is
    // opened again.
    op.modeKey = app.tables().modes.KeyAt(1);
    op.typeKey = app.tables().expenseTypes.KeyAt(1);
    ASSERT_TRUE(app.AddOperation(op));
    const std::string path = app.ledger().Path();
    app.CloseLedger();
    ASSERT_TRUE(app.OpenLedger(path));
    EXPECT_EQ(app.settings().historyMonths, 7);
    EXPECT_EQ(app.counts().operations, 1u);
}

TEST(RecordText, StoresWindows1252AndReadsItBack) {
    struct Case {
        const char* typed; // UTF-8
        const char* stored;
        const char* readBack;
    };
    // A character with no Windows-1252 code becomes one question mark, however many bytes it had,
    // so those cases do not read back as typed. Some literals are split because a hex escape takes
    // in every hex digit after it: a d right after \xF3 would become part of the number.
    for (Case c : {
             Case{"Caf\xC3\xA9", "Caf\xE9", "Caf\xC3\xA9"},
             Case{"\xE2\x82\xAC 5", "\x80 5", "\xE2\x82\xAC 5"}, // euro sign
             Case{"\xC5\x93uvre", "\x9Cuvre", "\xC5\x93uvre"},   // oe ligature
             Case{"\xC5\x81\xC3\xB3"
                  "d\xC5\xBA",
                  "?\xF3"
                  "d?",
                  "?\xC3\xB3"
                  "d?"},                            // Polish L, z: none
             Case{"\xF0\x9F\x98\x80!", "?!", "?!"}, // beyond the basic plane
             Case{"a\xFF", "a?", "a?"},             // not UTF-8
         }) {
        EXPECT_EQ(NarrowText(c.typed), c.stored) << c.typed;
        EXPECT_EQ(WidenText(c.stored), c.readBack) << c.typed;
    }
    // Six bytes hold five characters and the terminator, so the text is cut to abcde.
    char field[6];
    StoreText(field, "abcdefgh");
    EXPECT_EQ(LoadText(field), "abcde");
    // A plain byte comparison would put Banana first, since capitals have lower codes than small
    // letters.
    EXPECT_LT(CompareNoCase("apple", "Banana"), 0);
    EXPECT_EQ(CompareNoCase("CASH", "cash"), 0);
}

} // namespace
} // namespace tb
