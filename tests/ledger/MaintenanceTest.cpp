// The maintenance pass: due occurrences of series, effective flags, the due prompt and the
// links between generated transfer halves.
#include <algorithm>
#include <cstring>

#include "BalanceLedger.h"

#include "ledger/LedgerCalendar.h"
#include "ledger/Maintenance.h"
#include "storage/RecordFormat.h"

namespace tb {
namespace {

using testing::Date;

// Answers every question the same way and remembers what it was asked.
class ScriptedPrompt final : public DuePrompt {
  public:
    // The one answer serves the whole pass: true keeps each operation asked about, false refuses
    // it.
    explicit ScriptedPrompt(bool keep) : keep_(keep) {}
    // The text is stored before answering, so refused operations are recorded too, in the order
    // they were asked.
    bool Keep(const std::string& text) override {
        asked.push_back(text);
        return keep_;
    }
    std::vector<std::string> asked;

  private:
    bool keep_;
};

// Makes a series that is already effective and has never been in a table. The 99 is a marker: the
// test looks for it in each generated occurrence to see that the series key is copied.
OperationRecord Series(LedgerDate date, std::uint32_t repeatRule, std::int32_t repeatsLeft) {
    OperationRecord op{};
    op.date = date;
    op.firstDate = date;
    op.flags = kOpRepetitive | kOpEffective;
    op.repeatRule = repeatRule;
    op.repeatsLeft = repeatsLeft;
    op.seriesKey = 99;
    return op;
}

// repetitive tells whether this occurrence is the one that carries the series on.
struct Due {
    LedgerDate date;
    std::int32_t repeatsLeft;
    bool repetitive;
};

struct DueCase {
    const char* name;
    OperationRecord series;
    LedgerDate cutoff;
    std::vector<Due> due;
};

// DueOccurrences works on a record alone, with no ledger open. From 10 January with a cutoff of 25
// March it returns 10 February and 10 March, and just the last one stays repetitive. If the count
// runs out while another date is already due, none does: with one repetition left, 10 February
// comes back with 0 left and no flag. With two left, 10 March also has 0 left but keeps the flag,
// as 10 April is not due yet.
TEST(DueOccurrences, StoreEveryDueDateAndMoveTheSeriesToTheLast) {
    const std::uint32_t forever = kRepeatIndefinitely;
    // The cutoff is the last second of the day, so an occurrence dated today counts as due.
    const LedgerDate march25 = Date(2004, 3, 25, 23, 59, 59);
    const DueCase cases[] = {
        {"started two occurrences late",
         Series(Date(2004, 1, 10), kPeriodMonth | forever, 0),
         march25,
         {{Date(2004, 2, 10), 0, false}, {Date(2004, 3, 10), 0, true}}},
        {"one left, two dates due",
         Series(Date(2004, 1, 10), kPeriodMonth, 1),
         march25,
         {{Date(2004, 2, 10), 0, false}}},
        {"the last repetition is the last date due",
         Series(Date(2004, 1, 10), kPeriodMonth, 2),
         march25,
         {{Date(2004, 2, 10), 1, false}, {Date(2004, 3, 10), 0, true}}},
        {"due at the end of today",
         Series(Date(2004, 2, 25), kPeriodMonth, 5),
         march25,
         {{Date(2004, 3, 25), 4, true}}},
        {"nothing due yet", Series(Date(2004, 3, 10), kPeriodMonth, 5), march25, {}},
        {"weekly clamps nothing",
         Series(Date(2004, 3, 4), kPeriodWeek, 9),
         march25,
         {{Date(2004, 3, 11), 8, false},
          {Date(2004, 3, 18), 7, false},
          {Date(2004, 3, 25), 6, true}}},
        {"none left", Series(Date(2004, 1, 10), kPeriodMonth, 0), march25, {}},
        {"damaged count", Series(Date(2004, 1, 10), kPeriodDay, -4), march25, {}},
        {"no next date, indefinitely", Series(Date(2004, 1, 10), 9 | forever, 0), march25, {}},
        {"ends at the range end",
         Series(Date(2106, 2, 5), kPeriodDay | forever, 0),
         kLastLedgerDate,
         {{Date(2106, 2, 6), 0, false}, {Date(2106, 2, 7), 0, true}}},
    };
    for (const DueCase& c : cases) {
        const std::vector<OperationRecord> due = DueOccurrences(c.series, c.cutoff);
        // The sizes must agree before the loop, which indexes both lists with the same counter.
        ASSERT_EQ(due.size(), c.due.size()) << c.name;
        for (std::size_t i = 0; i < due.size(); ++i) {
            EXPECT_EQ(due[i].date, c.due[i].date) << c.name << " #" << i;
            EXPECT_EQ(due[i].repeatsLeft, c.due[i].repeatsLeft) << c.name << " #" << i;
            EXPECT_EQ((due[i].flags & kOpRepetitive) != 0, c.due[i].repetitive)
                << c.name << " #" << i;
            EXPECT_EQ(due[i].seriesKey, 99u) << c.name;
            // Occurrences keep the first date of the whole series and not their own date.
            EXPECT_EQ(due[i].firstDate, c.series.firstDate) << c.name;
        }
    }
}

// Fixes the clock at 25 March 2004, 10:00, and provides two accounts that differ in the operation
// alert. Operations on account can raise a question, while those on quiet are handled without one.
// Tests add operations, run the pass through app.RunMaintenance and read the stored records back;
// an account key of 0 covers all accounts, and a null prompt means that nobody is asked.
class Maintenance : public testing::BalanceLedger {
  protected:
    void SetUp() override {
        BalanceLedger::SetUp();
        SetNow(Date(2004, 3, 25, 10));
        // The alert option is what makes the pass put due operations of this account to the
        // prompt.
        account = ledger.AddAccount(
            "Main", {.currency = testing::kEuro, .optionFlags = kAccountOperationAlert});
        quiet = ledger.AddAccount("Quiet");
        car = ledger.KeyOf(kExpenseTypeTable, "Car");
    }

    std::uint32_t account = 0;
    std::uint32_t quiet = 0;
    std::uint32_t car = 0;
};

TEST_F(Maintenance, StoresTheOccurrencesOfASeriesStartedLate) {
    OperationRecord op = ledger.Repeating(ledger.Expense(quiet, 12, Date(2004, 1, 10)),
                                          kPeriodMonth | kRepeatIndefinitely, 0);
    op.typeKey = car;
    StoreText(op.memo, "Phone");
    // AddSeries returns the key of the first operation, and every occurrence generated later
    // carries that key as its seriesKey.
    const std::uint32_t first = ledger.AddSeries(op);
    ASSERT_TRUE(app.RunMaintenance(0, nullptr));

    const auto all = ledger.Operations();
    // The January record plus the generated ones of 10 February and 10 March; 10 April is still to
    // come.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].key, first);
    // The whole flag word is compared, so this also shows that the pass marked the January record
    // effective.
    EXPECT_EQ(all[0].op.flags, kOpEffective); // no longer carries the series
    const LedgerDate dates[] = {Date(2004, 1, 10), Date(2004, 2, 10), Date(2004, 3, 10)};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].op.date, dates[i]);
        EXPECT_EQ(all[i].op.seriesKey, first);
        EXPECT_EQ(all[i].op.firstDate, Date(2004, 1, 10));
        EXPECT_EQ(all[i].op.typeKey, car);
        EXPECT_EQ(LoadText(all[i].op.memo), "Phone");
        EXPECT_EQ((all[i].op.flags & kOpRepetitive) != 0, i == 2) << i;
    }
    // A second pass the same day finds nothing more to do.
    ASSERT_TRUE(app.RunMaintenance(0, nullptr));
    // The series now continues from the 10 March record, whose next date lies in the future. Were
    // the January record still repetitive, this pass would store February and March again.
    EXPECT_EQ(ledger.Operations().size(), 3u);
    EXPECT_EQ(app.counts().operations, 3u);
}

TEST_F(Maintenance, APassThatCannotStoreEverythingChangesNothing) {
    // Three occurrences are due but the operation table has room for one more record only: the
    // pass must not end the series nor store a part of it.
    OperationRecord op = ledger.Repeating(ledger.Expense(quiet, 12, Date(2004, 1, 10)),
                                          kPeriodMonth | kRepeatIndefinitely, 0);
    // Sound references, so that the reopened ledger passes the ledger checks.
    op.typeKey = car;
    op.modeKey = app.tables().modes.KeyAt(1);
    const std::uint32_t series = ledger.AddSeries(op);
    OperationRecord filler = ledger.Expense(quiet, 1, Date(2004, 3, 1));
    // The fillers are already effective, so the pass has nothing to change in them and only the
    // series puts it to work.
    filler.flags = kOpEffective;
    filler.typeKey = car;
    filler.modeKey = op.modeKey;
    Table<OperationRecord>& operations = app.tables().operations;
    const WriteResult filled = app.tables().Apply([&] {
        // The result of Reserve also guards the loop: if it fails, no record is inserted and the
        // failure is what Apply gets back.
        WriteResult result = operations.Reserve(kMaxTableCount - 1 - operations.Count());
        while (result && operations.Count() < kMaxTableCount - 1)
            result = operations.Insert(filler);
        return result;
    });
    ASSERT_TRUE(filled);
    // This copy is taken after the filling, so it is the exact state that the failed pass must
    // leave behind.
    const auto before = ledger.Operations();

    const WriteResult pass = app.RunMaintenance(0, nullptr);
    EXPECT_FALSE(pass);
    const auto after = ledger.Operations();
    ASSERT_EQ(after.size(), before.size());
    // The old record losing its flag while its successor could not be stored would end the series
    // for good, so the flag is checked on its own.
    EXPECT_TRUE(ledger.Get(series).flags & kOpRepetitive);
    EXPECT_TRUE(
        std::equal(after.begin(), after.end(), before.begin(), [](const auto& a, const auto& b) {
            // The key is not part of the record and is compared separately. The byte comparison
            // covers every field, including those this test never sets.
            return a.key == b.key && std::memcmp(&a.op, &b.op, sizeof a.op) == 0;
        }));

    // The file holds the same: reopened, the series is still running.
    const std::string path = app.ledger().Path();
    // The path was copied first because the ledger it comes from is closed here. Opening the file
    // again shows that the failed pass left no trace on disk either, not just in memory.
    app.CloseLedger();
    ASSERT_TRUE(app.OpenLedger(path));
    EXPECT_EQ(app.tables().operations.Count(), before.size());
    EXPECT_TRUE(ledger.Get(series).flags & kOpRepetitive);
}

// 10 February uses up the single repetition. 10 March is due as well but has nothing left to draw
// on, so the series ends and neither record stays repetitive.
TEST_F(Maintenance, StopsWhenTheRepetitionsRunOut) {
    ledger.AddSeries(
        ledger.Repeating(ledger.Expense(quiet, 12, Date(2004, 1, 10)), kPeriodMonth, 1));
    ASSERT_TRUE(app.RunMaintenance(0, nullptr));
    const auto all = ledger.Operations();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].op.date, Date(2004, 2, 10));
    EXPECT_EQ(all[1].op.repeatsLeft, 0);
    EXPECT_FALSE(all[1].op.flags & kOpRepetitive);
    EXPECT_FALSE(all[0].op.flags & kOpRepetitive);
}

TEST_F(Maintenance, MarksOperationsWhoseEffectiveDateHasCome) {
    const std::uint32_t card = ledger.AddMode("Card", 5);
    // Dated today: the day itself already counts as come, while the operation of the 26th has to
    // wait.
    const std::uint32_t past = ledger.Add(ledger.Expense(quiet, 1, Date(2004, 3, 25)));
    const std::uint32_t future = ledger.Add(ledger.Expense(quiet, 1, Date(2004, 3, 26)));
    OperationRecord deferred = ledger.Expense(quiet, 1, Date(2004, 3, 20));
    // The card is debited on day 5, so 20 March becomes effective on 5 April, after the current
    // date.
    deferred.modeKey = card; // debited on 5 April
    const std::uint32_t notYet = ledger.Add(deferred);
    // Same date and same card as the deferred expense; only the transfer flag differs, and it
    // makes the operation effective at once.
    OperationRecord transfer = deferred;
    transfer.flags = kOpTransfer; // transfers are never deferred
    const std::uint32_t moved = ledger.Add(transfer);
    ASSERT_TRUE(app.RunMaintenance(quiet, nullptr));
    EXPECT_TRUE(ledger.Get(past).flags & kOpEffective);
    EXPECT_FALSE(ledger.Get(future).flags & kOpEffective);
    EXPECT_FALSE(ledger.Get(notYet).flags & kOpEffective);
    EXPECT_TRUE(ledger.Get(moved).flags & kOpEffective);
}

// Both operations are equally overdue, so the account key passed to the pass is the only reason to
// treat them differently.
TEST_F(Maintenance, LeavesOtherAccountsAloneWhenGivenOne) {
    const std::uint32_t mine = ledger.Add(ledger.Expense(quiet, 1, Date(2004, 3, 1)));
    const std::uint32_t theirs = ledger.Add(ledger.Expense(account, 1, Date(2004, 3, 1)));
    ASSERT_TRUE(app.RunMaintenance(quiet, nullptr));
    EXPECT_TRUE(ledger.Get(mine).flags & kOpEffective);
    EXPECT_FALSE(ledger.Get(theirs).flags & kOpEffective);
}

// One refusal removes both halves, although the half on quiet raised no question. Leaving it would
// keep money arriving from a payment that no longer exists.
TEST_F(Maintenance, DuePromptDeletesARefusedOperationWithItsTwin) {
    OperationRecord op = ledger.Expense(account, 25, Date(2004, 3, 1));
    op.typeKey = car;
    StoreText(op.memo, "Rent share");
    ledger.AddTransfer(op, quiet);
    // An operation due on the account without the alert. It survives even though the prompt
    // refuses everything, because it is never put to the prompt.
    const std::uint32_t kept = ledger.Add(ledger.Expense(quiet, 3, Date(2004, 3, 2)));
    ScriptedPrompt refuse(false);
    ASSERT_TRUE(app.RunMaintenance(0, &refuse));

    // Only the half on the account with the operation alert asks.
    EXPECT_EQ(refuse.asked,
              (std::vector<std::string>{"Main : Transfer Car\n25.00 1/3/04\nRent share"}));
    const auto all = ledger.Operations();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].key, kept);
    // The operation count kept by the application has to follow the deletion of both halves.
    EXPECT_EQ(app.counts().operations, 1u);
}

TEST_F(Maintenance, DuePromptKeepsWhatItIsToldToKeep) {
    OperationRecord op = ledger.Expense(account, 4.5f, Date(2004, 3, 24));
    op.modeKey = ledger.AddMode("Card", 0);
    op.typeKey = car;
    ledger.Add(op);
    ScriptedPrompt keep(true);
    ASSERT_TRUE(app.RunMaintenance(0, &keep));
    // The mode name stands where a transfer shows "Transfer". The amount has two decimals, so 4.5
    // becomes 4.50, and an empty memo still leaves the line break before it.
    EXPECT_EQ(keep.asked, (std::vector<std::string>{"Main : Card Car\n4.50 24/3/04\n"}));
    ASSERT_EQ(ledger.Operations().size(), 1u);
    // Keeping an operation marks it effective, and that flag is what stops the second pass from
    // asking again.
    EXPECT_TRUE(ledger.Operations()[0].op.flags & kOpEffective);
    // Already effective: not asked again.
    ASSERT_TRUE(app.RunMaintenance(0, &keep));
    EXPECT_EQ(keep.asked.size(), 1u);
}

TEST_F(Maintenance, RefusedOccurrencesAreNeverStored) {
    const std::uint32_t first = ledger.AddSeries(
        ledger.Repeating(ledger.Expense(account, 8, Date(2004, 1, 10)), kPeriodMonth, 5));
    // The January operation is made effective beforehand so that it raises no question. Otherwise
    // it would be asked about as well and, being refused, be deleted.
    ASSERT_TRUE(ledger.Rewrite(first, [&] {
        OperationRecord op = ledger.Get(first);
        op.flags |= kOpEffective;
        return op;
    }()));
    ScriptedPrompt refuse(false);
    ASSERT_TRUE(app.RunMaintenance(0, &refuse));
    // Refusing February does not end the pass: March is still put to the prompt.
    EXPECT_EQ(refuse.asked.size(), 2u); // 10 February and 10 March
    const auto all = ledger.Operations();
    // Refused occurrences must not reach the table, which leaves the first operation alone.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].key, first);
}

// Adds a monthly transfer from quiet to a third account, with no end and first dated 10 January.
// Both halves repeat, so a pass over all accounts generates two records for each due date, and
// these must be paired with each other and not with the first halves.
class TransferSeries : public Maintenance {
  protected:
    void SetUp() override {
        Maintenance::SetUp();
        other = ledger.AddAccount("Savings");
        sourceKey =
            ledger.AddTransfer(ledger.Repeating(ledger.Expense(quiet, 50, Date(2004, 1, 10)),
                                                kPeriodMonth | kRepeatIndefinitely, 0),
                               other);
        // The receiving half is found through its twin, as AddTransfer returns only the paying
        // one.
        destinationKey = ledger.Get(sourceKey).twinKey;
    }

    // Every transfer half names a half of the same date in the other direction, which names it.
    void ExpectHalvesLinkedByDate() {
        const auto all = ledger.Operations();
        // Three dates, 10 January, 10 February and 10 March, with two halves each.
        ASSERT_EQ(all.size(), 6u);
        for (const testing::LedgerBuilder::Stored& half : all) {
            const OperationRecord twin = ledger.Get(half.op.twinKey);
            // The link must hold from both sides: following the twin key and then the twin's own
            // twin key leads back to the start.
            EXPECT_EQ(twin.twinKey, half.key);
            EXPECT_EQ(twin.date, half.op.date);
            // Exactly one half of a pair is income. Masking both flag words leaves out bits that
            // do not tell the direction.
            EXPECT_NE(twin.flags & kOpIncome, half.op.flags & kOpIncome);
        }
    }

    std::uint32_t other = 0;
    std::uint32_t sourceKey = 0;
    std::uint32_t destinationKey = 0;
};

TEST_F(TransferSeries, GeneratedHalvesAreLinkedToEachOther) {
    ASSERT_TRUE(app.RunMaintenance(0, nullptr));
    ExpectHalvesLinkedByDate();
    // The January halves still name each other; the generated records have not taken over their
    // link.
    EXPECT_EQ(ledger.Get(sourceKey).twinKey, destinationKey);

    // Deleting February's half takes February's other half, not the series' first halves.
    std::uint32_t february = 0;
    for (const testing::LedgerBuilder::Stored& half : ledger.Operations()) {
        // Both February halves have this date, so the missing income bit picks out the paying one.
        if (half.op.date == Date(2004, 2, 10) && !(half.op.flags & kOpIncome))
            february = half.key;
    }
    // DeleteOperation takes a position in the table and not a key, so the key is converted first.
    ASSERT_TRUE(app.DeleteOperation(app.tables().IndexOf(kOperationTable, february)));
    const auto left = ledger.Operations();
    // Six records less the two of February. A February half linked to a January one would take the
    // wrong record with it.
    ASSERT_EQ(left.size(), 4u);
    for (const testing::LedgerBuilder::Stored& half : left)
        EXPECT_NE(half.op.date, Date(2004, 2, 10));
}

TEST_F(TransferSeries, HalvesGeneratedInPassesOverEachAccountAreLinked) {
    // This pass covers only the paying account, so it generates the paying halves of February and
    // March alone.
    ASSERT_TRUE(app.RunMaintenance(quiet, nullptr));
    for (const testing::LedgerBuilder::Stored& half : ledger.Operations()) {
        // The two January halves are left out because AddTransfer linked them from the start.
        if (half.key != sourceKey && half.key != destinationKey) {
            EXPECT_EQ(half.op.twinKey, 0u); // its other half does not exist yet
        }
    }
    // The second pass generates the receiving halves and has to find the unlinked paying ones that
    // the first pass stored. The result must be the same as after one pass over all accounts.
    ASSERT_TRUE(app.RunMaintenance(other, nullptr));
    ExpectHalvesLinkedByDate();
}

} // namespace
} // namespace tb
