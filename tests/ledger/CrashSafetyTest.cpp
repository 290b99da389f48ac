// Kill campaigns: a run is stopped before each of its disk-changing calls in turn, and the next
// start must find every acknowledged entry, every change whole or absent, and a sound ledger.
//
// A killed run goes through a file system that, from kill point N on, performs no call that
// changes the disk (creating open, WriteAt, Truncate, Sync, SyncFolderOf, Remove, Rename): what
// was done stays on disk, nothing after it happens, as with a SIGKILL. The program itself runs on,
// but everything it tries fails, so an entry is "acknowledged" exactly when its write returned
// success: every byte of it was written before the kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ledger/CTallyApp.h"
#include "ledger/LedgerCheck.h"
#include "ledger/RecordText.h"
#include "ledger/StartUp.h"
#include "support/FakePlatform.h"
#include "support/FaultyFileSystem.h"
#include "support/ScriptedScreens.h"

namespace tb {
namespace {

using testing::Date;
using testing::FakePlatform;
using testing::FaultyFileSystem;
using testing::ScriptedScreens;

std::string LedgerPath(FakePlatform& fake) {
    return fake.platform().folders.documents + "/TallyBase.tbk";
}

// Runs the program over fake's files and registry, killed after killAfter disk-changing calls
// (-1: never). Returns how many such calls the run tried.
int KilledRun(FakePlatform& fake, ScriptedScreens& screens, int killAfter) {
    FaultyFileSystem files(fake.files());
    files.killAfterChangingCalls = killAfter;
    FileRegistry registry(files, fake.root().File("registry"));
    Platform& real = fake.platform();
    Platform platform{files,           registry,      real.clock,      real.random,  real.process,
                      real.programEnd, real.password, real.inputPanel, real.folders, real.regional};
    {
        CTallyApp app(platform);
        app.SetFatalMessageHandler([](const std::string&) {});
        RunProgram(app, screens);
    }
    return files.changingCalls;
}

// The start after a kill: answers yes to the offer of interrupted work and must end normally.
void NextStart(FakePlatform& fake) {
    ScriptedScreens screens;
    screens.file = LedgerPath(fake);
    screens.answerYes = true;
    CTallyApp app(fake.platform());
    EXPECT_EQ(RunProgram(app, screens), 0);
}

// What a clean end leaves beside the ledger and in the program folder: the ledger, the lock files
// and the registry, nothing half-done.
void ExpectNoLeftovers(FakePlatform& fake) {
    const std::string ledger = LedgerPath(fake);
    const std::string copy = WorkingCopyPath(fake.platform().folders.program, ledger);
    for (const std::string& path : {ledger + "-journal", ledger + kNewLedgerSuffix,
                                    ledger + ".rollover", copy, copy + "-journal"})
        EXPECT_FALSE(fake.files().Exists(path)) << path;
}

// --- First start: a new ledger and 20 entries -------------------------------------------------

enum class EntryKind { Expense, Income, Transfer, Series };

constexpr int kEntryCount = 20;
constexpr int kAccountCount = 3;

EntryKind KindOf(int entry) {
    if (entry == 7 || entry == 15)
        return EntryKind::Series;
    if (entry % 4 == 2)
        return EntryKind::Transfer;
    return entry % 4 == 1 ? EntryKind::Income : EntryKind::Expense;
}

std::string Memo(int entry) {
    return "entry " + std::to_string(entry);
}

// Stores one entry the way the screens do: a transfer's two halves, linked, as one change; a
// series with its series key (its own key) as one change.
WriteResult StoreEntry(CTallyApp& app, int entry) {
    LedgerTables& tables = app.tables();
    OperationRecord op{};
    op.accountKey = tables.accounts.KeyAt(1 + entry % kAccountCount);
    op.amount = static_cast<Amount>(10 + entry);
    op.date = Date(2004, 3, 1, entry % 24);
    op.flags = kOpEffective;
    StoreText(op.memo, Memo(entry));
    const EntryKind kind = KindOf(entry);
    switch (kind) {
    case EntryKind::Expense:
    case EntryKind::Income:
        if (kind == EntryKind::Income)
            op.flags |= kOpIncome;
        op.modeKey = tables.modes.KeyAt(1);
        op.typeKey = tables.types(kind == EntryKind::Income).KeyAt(1);
        return app.AddOperation(op);
    case EntryKind::Transfer:
        return tables.Apply([&] {
            op.flags |= kOpTransfer;
            op.typeKey = tables.expenseTypes.KeyAt(1);
            const WriteResult out = tables.operations.Insert(op);
            if (!out)
                return out;
            OperationRecord in = op;
            in.accountKey = tables.accounts.KeyAt(1 + (entry + 1) % kAccountCount);
            in.flags |= kOpIncome;
            in.typeKey = tables.incomeTypes.KeyAt(1);
            in.twinKey = out.key();
            const WriteResult stored = tables.operations.Insert(in);
            if (!stored)
                return stored;
            op.twinKey = stored.key();
            return tables.operations.Rewrite(out.index(), op);
        });
    case EntryKind::Series:
        return tables.Apply([&] {
            // Next month: not due at this start nor the next.
            op.date = op.firstDate = Date(2004, 4, 10);
            op.flags = kOpRepetitive;
            op.repeatRule = kPeriodMonth | kRepeatIndefinitely;
            op.modeKey = tables.modes.KeyAt(1);
            op.typeKey = tables.expenseTypes.KeyAt(1);
            const WriteResult stored = tables.operations.Insert(op);
            if (!stored)
                return stored;
            op.seriesKey = stored.key();
            return tables.operations.Rewrite(stored.index(), op);
        });
    }
    return WriteResult::Failed(FileError{FileCause::Generic, {}});
}

// The main screen's work: the accounts, then the entries, each marked when its write succeeded.
// A write that fails ends the work (after a kill every later one would fail too).
struct FirstStartWork {
    std::vector<bool> acknowledged = std::vector<bool>(kEntryCount, false);
    void operator()(CTallyApp& app) {
        for (int i = 1; i <= kAccountCount; ++i) {
            AccountRecord account{};
            StoreText(account.name, "Account " + std::to_string(i));
            if (!app.AddAccount(account))
                return;
        }
        for (int entry = 0; entry < kEntryCount; ++entry) {
            if (!StoreEntry(app, entry))
                return;
            acknowledged[entry] = true;
        }
    }
};

// Every acknowledged entry is there; every entry there is whole; nothing after the first
// unacknowledged entry is there (it was never written).
void ExpectEntries(FakePlatform& fake, const std::vector<bool>& acknowledged) {
    CLedgerFile file(fake.files(), fake.platform().random, LedgerPath(fake));
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(CheckLedger(file), std::vector<std::string>{});
    const LedgerTables tables(file);
    std::map<std::string, std::vector<std::pair<std::uint32_t, OperationRecord>>> byMemo;
    tables.operations.ForEach([&](unsigned, std::uint32_t key, const OperationRecord& op) {
        byMemo[LoadText(op.memo)].push_back({key, op});
    });
    const auto firstMissing = std::find(acknowledged.begin(), acknowledged.end(), false);
    const int firstUnacknowledged = static_cast<int>(firstMissing - acknowledged.begin());
    for (int entry = 0; entry < kEntryCount; ++entry) {
        SCOPED_TRACE(Memo(entry));
        const auto& stored = byMemo[Memo(entry)];
        if (acknowledged[entry]) {
            EXPECT_FALSE(stored.empty()) << "an acknowledged entry is lost";
        }
        if (entry > firstUnacknowledged) {
            EXPECT_TRUE(stored.empty()) << "an entry never written is there";
        }
        if (stored.empty())
            continue;
        switch (KindOf(entry)) {
        case EntryKind::Expense:
        case EntryKind::Income:
            EXPECT_EQ(stored.size(), 1u);
            break;
        case EntryKind::Transfer:
            ASSERT_EQ(stored.size(), 2u) << "a transfer pair is not whole";
            EXPECT_EQ(stored[0].second.twinKey, stored[1].first);
            EXPECT_EQ(stored[1].second.twinKey, stored[0].first);
            break;
        case EntryKind::Series:
            ASSERT_EQ(stored.size(), 1u);
            EXPECT_TRUE(stored[0].second.flags & kOpRepetitive);
            EXPECT_EQ(stored[0].second.seriesKey, stored[0].first) << "series without its key";
            break;
        }
    }
}

TEST(KillCampaign, FirstStartWithTwentyEntriesLosesNothingAcknowledged) {
    int total = 0;
    {
        FakePlatform fake;
        ScriptedScreens screens;
        screens.file = LedgerPath(fake);
        FirstStartWork work;
        screens.work = std::ref(work);
        total = KilledRun(fake, screens, -1);
        ASSERT_EQ(std::count(work.acknowledged.begin(), work.acknowledged.end(), true),
                  kEntryCount);
        ExpectEntries(fake, work.acknowledged);
    }
    ASSERT_GT(total, 100) << "creation, 23 writes, working copy and copy-back";
    ::testing::Test::RecordProperty("killPoints", total);
    for (int kill = 0; kill < total; ++kill) {
        SCOPED_TRACE("killed before disk-changing call " + std::to_string(kill + 1) + " of " +
                     std::to_string(total));
        FakePlatform fake;
        ScriptedScreens screens;
        screens.file = LedgerPath(fake);
        FirstStartWork work;
        screens.work = std::ref(work);
        KilledRun(fake, screens, kill);
        NextStart(fake);
        ExpectEntries(fake, work.acknowledged);
        ExpectNoLeftovers(fake);
        if (::testing::Test::HasFailure())
            return; // one failing kill point tells the story
    }
}

// --- A start that maintains and rolls the month over ----------------------------------------

// A ledger last started on 20 January 2004: old operations to fold, a monthly series and a
// monthly transfer series with an occurrence due in February, and recent operations.
std::vector<std::uint8_t> MaintenanceTemplate() {
    FakePlatform fake;
    fake.clock().Set(Date(2004, 1, 20, 9));
    const std::string path = fake.root().File("template.tbk");
    {
        CTallyApp app(fake.platform());
        EXPECT_TRUE(app.CreateLedger(path));
        LedgerTables& tables = app.tables();
        for (const char* name : {"Bank", "Savings"}) {
            AccountRecord account{};
            StoreText(account.name, name);
            EXPECT_TRUE(app.AddAccount(account));
        }
        const std::uint32_t bank = tables.accounts.KeyAt(1);
        const std::uint32_t savings = tables.accounts.KeyAt(2);
        auto plain = [&](const char* memo, LedgerDate date, Amount amount, bool income) {
            OperationRecord op{};
            op.accountKey = income ? savings : bank;
            op.amount = amount;
            op.date = date;
            op.flags = kOpEffective | (income ? kOpIncome : 0);
            op.modeKey = tables.modes.KeyAt(1);
            op.typeKey = tables.types(income).KeyAt(1);
            StoreText(op.memo, memo);
            EXPECT_TRUE(app.AddOperation(op));
        };
        plain("old rent", Date(2003, 9, 3), 500, false);
        plain("old pay", Date(2003, 9, 28), 1500, true);
        plain("old food", Date(2003, 10, 12), 80, false);
        plain("recent food", Date(2004, 1, 12), 60, false);
        plain("recent pay", Date(2004, 1, 18), 1500, true);

        OperationRecord series{};
        series.accountKey = bank;
        series.amount = 30;
        series.date = series.firstDate = Date(2004, 1, 15);
        series.flags = kOpRepetitive | kOpEffective;
        series.repeatRule = kPeriodMonth | kRepeatIndefinitely;
        series.modeKey = tables.modes.KeyAt(1);
        series.typeKey = tables.expenseTypes.KeyAt(1);
        StoreText(series.memo, "phone");
        EXPECT_TRUE(tables.Apply([&] {
            const WriteResult stored = tables.operations.Insert(series);
            if (!stored)
                return stored;
            series.seriesKey = stored.key();
            return tables.operations.Rewrite(stored.index(), series);
        }));

        OperationRecord out = series;
        out.date = out.firstDate = Date(2004, 1, 25);
        out.amount = 200;
        out.flags = kOpRepetitive | kOpEffective | kOpTransfer;
        out.modeKey = 0;
        StoreText(out.memo, "saving");
        EXPECT_TRUE(tables.Apply([&] {
            const WriteResult first = tables.operations.Insert(out);
            if (!first)
                return first;
            OperationRecord in = out;
            in.accountKey = savings;
            in.flags |= kOpIncome;
            in.typeKey = tables.incomeTypes.KeyAt(1);
            in.twinKey = first.key();
            in.seriesKey = first.key();
            const WriteResult second = tables.operations.Insert(in);
            if (!second)
                return second;
            out.twinKey = second.key();
            out.seriesKey = first.key();
            return tables.operations.Rewrite(first.index(), out);
        }));
    }
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(fake.files(), path, bytes));
    return bytes;
}

// A root whose registry names a copy of the template as its ledger.
void InstallTemplate(FakePlatform& fake, const std::vector<std::uint8_t>& bytes) {
    fake.files().CreateFolder(fake.platform().folders.documents);
    ASSERT_TRUE(ReplaceFileAtomically(fake.files(), LedgerPath(fake), bytes.data(), bytes.size()));
    ASSERT_TRUE(fake.registry().WriteString(kAppRegistryKey, kDataFileValue, LedgerPath(fake)));
}

// The ledger's content without its keys (they are drawn afresh by each run): every operation
// with its account, its twin's account and date, every account's archive, the start time.
std::vector<std::string> Content(FakePlatform& fake) {
    CLedgerFile file(fake.files(), fake.platform().random, LedgerPath(fake));
    EXPECT_TRUE(file.Open());
    EXPECT_EQ(CheckLedger(file), std::vector<std::string>{});
    const LedgerTables tables(file);
    auto accountName = [&](std::uint32_t key) {
        AccountRecord account{};
        return tables.accounts.ReadKey(key, account) ? LoadText(account.name) : std::string("?");
    };
    std::vector<std::string> lines;
    tables.operations.ForEach([&](unsigned, std::uint32_t, const OperationRecord& op) {
        std::string line = LoadText(op.memo) + " " + accountName(op.accountKey) + " " +
                           std::to_string(op.date) + " " + std::to_string(op.amount) + " flags " +
                           std::to_string(op.flags) + " left " + std::to_string(op.repeatsLeft) +
                           (op.seriesKey != 0 ? " series" : "");
        if (op.twinKey != 0) {
            OperationRecord twin{};
            line += tables.operations.ReadKey(op.twinKey, twin)
                        ? " twin " + accountName(twin.accountKey) + " " + std::to_string(twin.date)
                        : std::string(" twin missing");
        }
        lines.push_back(line);
    });
    std::sort(lines.begin(), lines.end());
    tables.accounts.ForEach([&](unsigned, std::uint32_t, const AccountRecord& account) {
        std::string line = "account " + LoadText(account.name);
        for (Amount slot : account.monthArchive)
            line += " " + std::to_string(slot);
        lines.push_back(line);
    });
    SettingsRecord settings{};
    EXPECT_TRUE(tables.settings.Read(1, settings));
    lines.push_back("started " + std::to_string(settings.lastStartTime));
    return lines;
}

TEST(KillCampaign, MaintenanceWithRollOverIsDoneExactlyOnce) {
    const std::vector<std::uint8_t> bytes = MaintenanceTemplate();
    std::vector<std::string> expected;
    int total = 0;
    {
        FakePlatform fake;
        InstallTemplate(fake, bytes);
        ScriptedScreens screens;
        total = KilledRun(fake, screens, -1);
        expected = Content(fake);
        // The same start again changes nothing: the result is the fixed point every kill must
        // reach after one more start.
        NextStart(fake);
        ASSERT_EQ(Content(fake), expected);
    }
    const auto folded = [&](const char* memo) {
        return std::none_of(expected.begin(), expected.end(),
                            [&](const std::string& line) { return line.rfind(memo, 0) == 0; });
    };
    ASSERT_TRUE(folded("old rent") && folded("old food") && !folded("recent food"))
        << "the roll-over folded the old operations";
    ASSERT_EQ(std::count_if(expected.begin(), expected.end(),
                            [](const std::string& line) { return line.rfind("phone", 0) == 0; }),
              2)
        << "the series and its February occurrence";
    ::testing::Test::RecordProperty("killPoints", total);
    for (int kill = 0; kill < total; ++kill) {
        SCOPED_TRACE("killed before disk-changing call " + std::to_string(kill + 1) + " of " +
                     std::to_string(total));
        FakePlatform fake;
        InstallTemplate(fake, bytes);
        ScriptedScreens screens;
        KilledRun(fake, screens, kill);
        NextStart(fake);
        EXPECT_EQ(Content(fake), expected);
        ExpectNoLeftovers(fake);
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace
} // namespace tb
