// tbk as a script meets it: create, dump and check, on its own ledgers and on hand-built bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "TbkFixture.h"
#include "app/tbk/TbkTool.h"
#include "ledger/CTallyApp.h"
#include "ledger/DefaultRows.h"
#include "ledger/RecordText.h"
#include "ledger/Records.h"
#include "ledger/StartUp.h"
#include "support/FakePlatform.h"
#include "support/FaultyFileSystem.h"
#include "support/FullLedger.h"
#include "support/ScriptedScreens.h"

namespace tb {
namespace {

using testing::TempDir;
using namespace tbktest;

// Drives tbk create, dump, check, balance and maintain as a script would, and compares exit
// status, output and file bytes. Some ledgers come from tbk create or the engine, others are laid
// out record by record with LedgerBytes, so that the expected values do not depend on the engine's
// own writing. Commands that only read, and commands that are refused, are followed by a
// comparison of the file with its earlier bytes. The last test stops a program run at several
// points and tries to get at its ledger from outside.
TEST_F(TbkTool, CreateRefusesToReplaceWithoutForce) {
    const std::string path = Path("a.tbk");
    ASSERT_EQ(Run({"create", path}).status, 0);
    // Kept to show that the refused second create leaves the existing ledger byte for byte as it
    // was.
    const std::string first = ReadFile(path);
    Result again = Run({"create", path});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("--force"), std::string::npos);
    EXPECT_EQ(ReadFile(path), first);
    EXPECT_EQ(Run({"create", "--force", path}).status, 0);
    EXPECT_EQ(Run({"check", path}).out, "ok\n");
}

TEST_F(TbkTool, DumpShowsTheDirectoryAndDefaultRows) {
    const std::string path = Path("a.tbk");
    ASSERT_EQ(Run({"create", path}).status, 0);
    Result dump = Run({"dump", "--json", path});
    ASSERT_EQ(dump.status, 0) << dump.err;
    auto json = nlohmann::json::parse(dump.out);
    std::vector<std::string> directory;
    // Turns each directory entry into name, count and capacity, such as "B 4/10", so one
    // comparison covers them all and a failure is easy to read.
    for (auto& t : json["directory"])
        directory.push_back(t["name"].get<std::string>() + " " +
                            std::to_string(t["count"].get<int>()) + "/" +
                            std::to_string(t["capacity"].get<int>()));
    // The 51 of Datas equals the records of the other tables added up: 4 + 16 + 6 + 24 + 1.
    EXPECT_EQ(directory,
              (std::vector<std::string>{"J 0/50", "A 0/5", "B 4/10", "C 16/30", "D 6/12", "E 0/0",
                                        "F 24/24", "G 0/0", "H 0/0", "I 1/1", "Datas 51/51"}));
    // Position 8 is what operations store as currencyIndex for the franc, so the order of the
    // default rows matters.
    EXPECT_EQ(json["tables"]["F"][8]["name"], "Franc(FRF)");
    EXPECT_FLOAT_EQ(json["tables"]["F"][8]["perEuro"].get<float>(), 6.55957f);
    // The start time in a new ledger is the now given to the run that created it.
    EXPECT_EQ(json["tables"]["I"][0]["lastStartTime"]["iso"], "2004-03-05T10:00:00");
    EXPECT_EQ(json["deadBytes"], 0);

    Result text = Run({"dump", path});
    EXPECT_NE(text.out.find("  B 4/10\n"), std::string::npos);
    EXPECT_NE(text.out.find("name=\"Cheque\""), std::string::npos);
}

TEST_F(TbkTool, DumpDecodesEveryFieldOfAHandBuiltLedger) {
    LedgerBytes ledger;
    // Adds 112 bytes that belong to no record; the dump has to report them as dead bytes and still
    // find the records after them.
    ledger.AddDeadBody(112);
    OperationRecord op{};
    op.accountKey = 11;
    // The amounts in these records, 12.5, -3.25, 1.5 and 0.5, are exact in binary, so the tests
    // can compare them with plain equality.
    op.amount = 12.5f;
    op.currencyIndex = 8;
    op.modeKey = 21;
    op.typeKey = 31;
    op.date = testing::Date(2004, 3, 5);
    op.twinKey = 0;
    op.seriesKey = 77;
    op.repeatsLeft = -1;
    op.firstDate = testing::Date(2004, 1, 5);
    op.repeatAnchor = 5;
    op.flags = kOpEffective | kOpRepetitive;
    op.repeatRule = kPeriodMonth | kRepeatIndefinitely;
    // E9 is an accented e in the Windows code page; the JSON has to show it as the two UTF-8 bytes
    // C3 A9.
    std::strcpy(op.memo, "123 caf\xE9");
    ledger.Add("J", 77, op);
    AccountRecord account{};
    std::strcpy(account.name, "Current");
    account.monthArchive[12] = -3.25f;
    account.optionFlags = kAccountInGrandTotal | kAccountBalanceAlert;
    account.alertLimit = 500;
    ledger.Add("A", 11, account);
    ModeRecord mode{};
    std::strcpy(mode.name, "Card");
    mode.chequeCounter = -1;
    mode.debitDay = 31;
    mode.debitDelayDays = 2;
    ledger.Add("B", 21, mode);
    TypeRecord type{};
    std::strcpy(type.name, "Food");
    type.budget = 300;
    type.budgetPeriodDays = kBudgetMonth;
    type.monthFactor[4] = 1.5f;
    ledger.Add("C", 31, type);
    // Filled by position, so the order of the fields in BankFeeRecord matters here; the last one,
    // 500, is read back as limit2.
    BankFeeRecord fee{11, 21, 0.5f, 1, 2, 100, 500};
    ledger.Add("G", 41, fee);
    ImportProfileRecord profile{};
    profile.accountKey = 11;
    profile.fileType = kFileTypeOfx;
    profile.columnRoles[7] = 3;
    ledger.Add("H", 51, profile);
    SettingsRecord settings{};
    settings.formatMark = 1;
    settings.historyMonths = 6;
    settings.exportFormat = 2;
    ledger.Add("I", 61, settings);

    const std::string path = Path("hand.tbk");
    WriteFile(path, ledger.Bytes());
    Result dump = Run({"dump", "--json", path});
    ASSERT_EQ(dump.status, 0) << dump.err;
    auto json = nlohmann::json::parse(dump.out);
    auto& j = json["tables"]["J"][0];
    EXPECT_EQ(j["key"], 77);
    EXPECT_EQ(j["amount"], 12.5);
    EXPECT_EQ(j["currencyIndex"], 8);
    EXPECT_EQ(j["date"]["iso"], "2004-03-05T00:00:00");
    // The stored number itself, next to the readable form, so nothing is lost in the conversion.
    EXPECT_EQ(j["date"]["seconds"], op.date);
    EXPECT_EQ(j["firstDate"]["iso"], "2004-01-05T00:00:00");
    // The counters of -1 here and in table B must come back negative and not as large unsigned
    // numbers.
    EXPECT_EQ(j["repeatsLeft"], -1);
    // The two flags set above combine to 3, and the repeat rule to 16.
    EXPECT_EQ(j["flags"], 3);
    EXPECT_EQ(j["repeatRule"], 16);
    EXPECT_EQ(j["memo"], "123 caf\xC3\xA9");
    auto& a = json["tables"]["A"][0];
    EXPECT_EQ(a["name"], "Current");
    EXPECT_EQ(a["monthArchive"][12], -3.25);
    EXPECT_EQ(a["optionFlags"], 5);
    auto& b = json["tables"]["B"][0];
    EXPECT_EQ(b["debitDay"], 31);
    EXPECT_EQ(b["debitDelayDays"], 2);
    EXPECT_EQ(b["chequeCounter"], -1);
    EXPECT_EQ(json["tables"]["C"][0]["monthFactor"][4], 1.5);
    EXPECT_EQ(json["tables"]["G"][0]["limit2"], 500);
    EXPECT_EQ(json["tables"]["H"][0]["fileType"], 1);
    EXPECT_EQ(json["tables"]["H"][0]["columnRoles"][7], 3);
    EXPECT_EQ(json["tables"]["I"][0]["historyMonths"], 6);
    EXPECT_EQ(json["deadBytes"], 112);

    // Not a sound ledger: F lacks its 24 rows.
    Result check = Run({"check", path});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("table F"), std::string::npos);
}

TEST_F(TbkTool, BalanceOfAHandBuiltLedgerCountsArchivesConversionsAndRepetitions) {
    LedgerBytes ledger;
    AccountRecord account{};
    std::strcpy(account.name, "Current");
    account.monthArchive[0] = 100; // counted from 1 February 2004
    account.monthArchive[12] = 50; // counted from 1 February 2003
    ledger.Add("A", 11, account);
    // Keys start at 100 while currencyIndex counts rows, so the franc is index 8 although its key
    // is 108.
    std::uint32_t key = 100;
    for (const CurrencyRecord& currency : DefaultCurrencies())
        ledger.Add("F", key++, currency);
    SettingsRecord settings = DefaultSettings(testing::Date(2004, 3, 1));
    ledger.Add("I", 61, settings);
    OperationRecord francs{};
    francs.accountKey = 11;
    francs.amount = 10;
    francs.currencyIndex = 8; // Franc(FRF)
    francs.date = testing::Date(2004, 3, 1);
    ledger.Add("J", 1, francs);
    OperationRecord salary{};
    salary.accountKey = 11;
    salary.amount = 20;
    salary.date = testing::Date(2004, 2, 10);
    salary.flags = kOpIncome | kOpRepetitive;
    // Monthly with two repeats left, so unlike an endless series this one comes to a stop.
    salary.repeatRule = kPeriodMonth;
    salary.repeatsLeft = 2;
    ledger.Add("J", 2, salary);
    const std::string path = Path("balance.tbk");
    WriteFile(path, ledger.Bytes());

    // On 15 February 2004 only the archives and the first salary count: 100 + 50 + 20. On 15
    // January 2003 even the older archive has not started, so the balance is zero.
    struct Case {
        const char* at;
        const char* line;
    };
    // 100 + 50 - 10 / 6.55957 + 20 (10 February) + 20 (10 March, projected) on 31 March.
    for (Case c :
         {Case{"2004-03-31", "Current\t188.48 EUR\n"}, Case{"2004-02-15", "Current\t170.00 EUR\n"},
          Case{"2003-01-15", "Current\t0.00 EUR\n"}}) {
        Result balance = Run({"balance", "--at", c.at, path});
        EXPECT_EQ(balance.status, 0) << balance.err;
        EXPECT_EQ(balance.out, c.line) << c.at;
    }
    EXPECT_EQ(ReadFile(path), ledger.Bytes()) << "balance must not write";
}

TEST_F(TbkTool, MaintainRecordsTheStartAndKeepsTheLedgerSound) {
    const std::string path = Path("m.tbk");
    ASSERT_EQ(Run({"create", path}).status, 0);
    // Global options are taken after the subcommand and its file as well as before.
    Result maintain = Tbk({"maintain", path, "--root", dir.path(), "--now", "2004-04-02T08:00:00"});
    ASSERT_EQ(maintain.status, 0) << maintain.err;
    auto json = nlohmann::json::parse(Run({"dump", "--json", path}).out);
    // The ledger was created with a now in March, so this value shows that maintain wrote its own
    // start time to the file.
    EXPECT_EQ(json["tables"]["I"][0]["lastStartTime"]["iso"], "2004-04-02T08:00:00");
    EXPECT_EQ(Run({"check", path}).out, "ok\n");
}

TEST_F(TbkTool, DumpGivesRecordTextAsUtf8FromTheCodePage) {
    LedgerBytes ledger;
    AccountRecord account{};
    std::strcpy(account.name, "Caf\xE9");
    ledger.Add("A", 11, account);
    OperationRecord op{};
    op.accountKey = 11;
    // The three bytes above 7F are chosen for their different cases: the euro sign takes three
    // UTF-8 bytes, the ligature two, and the unassigned 81 becomes the character with the same
    // number, C2 81.
    std::strcpy(op.memo, "\x80 5 \x9C\x81"); // euro sign, oe ligature, an unassigned byte
    ledger.Add("J", 1, op);
    const std::string path = Path("text \xFF.tbk"); // a file name that is not UTF-8 either
    WriteFile(path, ledger.Bytes());
    Result dump = Run({"dump", "--json", path});
    ASSERT_EQ(dump.status, 0) << dump.err;
    // The parser refuses text that is not valid UTF-8, so a raw code page byte in the dump would
    // already fail here.
    auto json = nlohmann::json::parse(dump.out);
    EXPECT_EQ(json["tables"]["A"][0]["name"], "Caf\xC3\xA9");
    EXPECT_EQ(json["tables"]["J"][0]["memo"], "\xE2\x82\xAC 5 \xC5\x93\xC2\x81");
}

TEST_F(TbkTool, CheckNamesUnsortedAndDuplicateNames) {
    LedgerBytes ledger;
    // In the order added, cash after Visa breaks the sorting, and CASH differs from cash in case
    // only, which counts as the same name.
    ModeRecord a{}, b{}, c{};
    std::strcpy(a.name, "Visa");
    std::strcpy(b.name, "cash");
    std::strcpy(c.name, "CASH");
    ledger.Add("B", 1, a);
    ledger.Add("B", 2, b);
    ledger.Add("B", 3, c);
    const std::string path = Path("bad.tbk");
    WriteFile(path, ledger.Bytes());
    Result check = Run({"check", path});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("table B: not sorted by name at record 2"), std::string::npos);
    EXPECT_NE(check.out.find("table B: name \"CASH\" is not unique"), std::string::npos);
}

TEST_F(TbkTool, RandomCorruptionNeverCrashesCheckOrDump) {
    const std::string path = Path("a.tbk");
    ASSERT_EQ(Run({"create", path}).status, 0);
    const std::string good = ReadFile(path);
    // A fixed seed, so each run of the test makes the same damage and a failing round can be
    // repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 150; ++round) {
        std::string bytes = good;
        // One round in three cuts the file short, possibly to nothing; the others overwrite bytes
        // in place and keep the length.
        if (round % 3 == 0) {
            bytes.resize(rng() % bytes.size());
        } else {
            // Overwrites one to four bytes. The upper bound of the position is itself random and
            // at least 200 where the file is that long, so bytes near the start are hit more often
            // than those near the end.
            for (int flips = 1 + rng() % 4; flips > 0; --flips)
                bytes[rng() % std::min<std::size_t>(bytes.size(), 200 + rng() % bytes.size())] =
                    static_cast<char>(rng());
        }
        WriteFile(path, bytes);
        Result check = Run({"check", path});
        Result dump = Run({"dump", path});
        // Success is allowed too, since a changed byte need not make the ledger unsound. What
        // counts is an orderly exit status.
        EXPECT_TRUE(check.status == 0 || check.status == 1);
        EXPECT_TRUE(dump.status == 0 || dump.status == 1);
        // A refusal must say something, on either stream.
        if (check.status == 1) {
            EXPECT_FALSE(check.out.empty() && check.err.empty()) << "round " << round;
        }
        EXPECT_EQ(ReadFile(path), bytes) << "a damaged file was written, round " << round;
    }
}

TEST_F(TbkTool, RejectsBadDatesAndMissingFiles) {
    // February 2004 has 29 days, so the 30th is refused as a date, whatever the file.
    EXPECT_NE(Tbk({"--now", "2004-02-30", "check", Path("x")}).status, 0);
    Result missing = Run({"dump", Path("missing.tbk")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Error code: K 2"), std::string::npos);
}

// Only the subcommand a command line names is set up before parsing: a global option's value that
// reads like a subcommand does not name one, and a command line naming none gets them all.
TEST_F(TbkTool, SetsUpTheSubcommandTheCommandLineNames) {
    const std::string path = Path("a.tbk");
    ASSERT_EQ(Run({"create", path}).status, 0);
    // A relative root named like a subcommand; check reads nothing under it.
    Result checked = Tbk({"--root", "recap", "--now", "2004-03-05T10:00:00", "check", path});
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_EQ(checked.out, "ok\n");

    Result help = Tbk({"--help"});
    EXPECT_EQ(help.status, 0);
    // The pattern wants the name at the start of an indented line with a space after it, so a
    // mention inside another description does not count.
    for (const char* name : {"create", "dump", "check", "balance", "maintain", "read-bank",
                             "export", "totals", "recap", "chart", "history"})
        EXPECT_NE(help.out.find(std::string("\n  ") + name + " "), std::string::npos) << name;

    Result unknown = Run({"bogus", path});
    EXPECT_NE(unknown.status, 0);
    EXPECT_NE(unknown.err.find("A subcommand is required"), std::string::npos) << unknown.err;
}

TEST_F(TbkTool, MaintainRefusesADamagedOrFullLedgerAndChangesNothing) {
    testing::FakePlatform fake;
    const std::string damaged = Path("damaged.tbk");
    const std::string full = Path("full.tbk");
    {
        CTallyApp app(fake.platform());
        ASSERT_TRUE(app.CreateLedger(damaged));
        // Mode and type are real keys of the new ledger and only the account does not exist, so
        // the damage reported can only be account key 4242.
        OperationRecord orphan{};
        orphan.accountKey = 4242;
        orphan.modeKey = app.tables().modes.KeyAt(1);
        orphan.typeKey = app.tables().expenseTypes.KeyAt(1);
        ASSERT_TRUE(app.AddOperation(orphan));

        ASSERT_TRUE(app.CreateLedger(full));
        AccountRecord account{};
        StoreText(account.name, "Bank");
        const WriteResult added = app.AddAccount(account);
        ASSERT_TRUE(added);
        // The copy still holds keys of the first ledger; account, mode and type are therefore set
        // again from the one now open.
        OperationRecord filler = orphan;
        filler.accountKey = added.key();
        filler.modeKey = app.tables().modes.KeyAt(1);
        filler.typeKey = app.tables().expenseTypes.KeyAt(1);
        filler.flags = kOpEffective;
        filler.date = testing::Date(2004, 3, 1);
        // Monthly from 1 February, so by 5 March another occurrence has fallen due while the table
        // has been filled up.
        OperationRecord series = filler;
        series.flags = kOpEffective | kOpRepetitive;
        series.date = series.firstDate = testing::Date(2004, 2, 1);
        series.repeatRule = kPeriodMonth | kRepeatIndefinitely;
        ASSERT_TRUE(testing::FillOperations(app, series, filler));
    }
    struct Case {
        std::string path;
        std::string told;
    };
    for (const Case& c :
         {Case{damaged, "account key 4242 does not exist"}, Case{full, full + " is full"}}) {
        SCOPED_TRACE(c.path);
        // Taken before the run, so that the comparison at the end covers the whole of maintain.
        const std::string before = ReadFile(c.path);
        Result maintain = Run({"maintain", c.path});
        EXPECT_EQ(maintain.status, 1);
        // The reason is compared as well, so a refusal for some other cause would not pass.
        EXPECT_NE(maintain.err.find(c.told), std::string::npos) << maintain.err;
        EXPECT_EQ(ReadFile(c.path), before);
    }
}

// A run held at each point where it has the ledger closed, renamed or being replaced: a second
// instance, tbk maintain and tbk create --force are refused there and change nothing.
TEST_F(TbkTool, TheLockHoldsAcrossTheWholeRun) {
    testing::FakePlatform fake;
    const std::string ledger = fake.platform().folders.documents + "/TallyBase.tbk";
    const std::string copy = WorkingCopyPath(fake.platform().folders.program, ledger);
    {
        // The first run creates the ledger. It sits in its own block so that the program object is
        // gone before the held run starts.
        testing::ScriptedScreens first;
        first.file = ledger;
        CTallyApp app(fake.platform());
        ASSERT_EQ(RunProgram(app, first), 0);
    }
    // The held run is the first of a new month: it rolls the ledger over.
    fake.clock().Set(testing::Date(2004, 4, 6, 9));

    // Records the points reached. It is compared at the end, because a hook that never fired would
    // otherwise let the test pass without trying anything.
    std::vector<std::string> heldAt;
    // Tries a second program run, maintain and a forced create while the held run is stopped at
    // the named point, then compares the ledger and the working copy with their state on entry.
    auto intrude = [&](const std::string& point) {
        SCOPED_TRACE(point);
        heldAt.push_back(point);
        const std::string ledgerBefore = ReadFile(ledger);
        // The working copy exists at some points only, so its absence has to be preserved as well
        // as its content.
        const bool hadCopy = fake.files().Exists(copy);
        const std::string copyBefore = hadCopy ? ReadFile(copy) : std::string();

        testing::ScriptedScreens second;
        second.file = ledger;
        // Uses the plain fake platform and not the wrapped file system, so its own calls do not
        // set off the hook again.
        CTallyApp other(fake.platform());
        EXPECT_EQ(RunProgram(other, second), 1);
        EXPECT_EQ(second.messages, std::vector<std::string>{LedgerInUseMessage(ledger)});
        // The second instance must give up before it shows a screen; the message is all the user
        // sees.
        EXPECT_EQ(second.shown, std::vector<std::string>{});
        const std::string root = fake.root().path();
        for (std::vector<std::string> args :
             {std::vector<std::string>{"maintain", ledger},
              std::vector<std::string>{"create", "--force", ledger}}) {
            args.insert(args.begin(), {"--root", root, "--now", "2004-05-01"});
            Result refused = Tbk(args);
            // Four words are inserted in front, so args[4] is the subcommand and names the one
            // that failed.
            EXPECT_EQ(refused.status, 1) << args[4];
            EXPECT_NE(refused.err.find("in use"), std::string::npos) << refused.err;
        }
        // Compared inside EXPECT_TRUE so that a failure prints the message and not the binary
        // content of both files.
        EXPECT_TRUE(ReadFile(ledger) == ledgerBefore) << "the held ledger was changed";
        EXPECT_EQ(fake.files().Exists(copy), hadCopy);
        if (hadCopy) {
            EXPECT_TRUE(ReadFile(copy) == copyBefore) << "the working copy was changed";
        }
    };

    testing::FaultyFileSystem files(fake.files());
    // The ledger is renamed into place twice in this run, first after the roll-over and then when
    // the work is copied back; the count tells the two apart.
    int renamesOfTheLedger = 0;
    // Called around the file operations of the held run. Only the moment after a rename matters,
    // and the last trace entry says which file it was.
    files.beforeEachCall = [&](const char* call) {
        if (std::string(call) != "after Rename")
            return;
        if (files.trace.back() == "Rename TallyBase.tbk.rollover")
            intrude("the roll-over's new ledger compacted, not yet renamed in");
        if (files.trace.back() == "Rename TallyBase.tbk")
            intrude(++renamesOfTheLedger == 1 ? "the rolled ledger just renamed in"
                                              : "the work just copied back, run not ended");
    };
    Platform& real = fake.platform();
    // The same services as the fake platform except for the files, which go through the wrapper so
    // that the hook sees them.
    Platform platform{files,           real.registry, real.clock,      real.random,  real.process,
                      real.programEnd, real.password, real.inputPanel, real.folders, real.regional};
    testing::ScriptedScreens held;
    // Runs at the main screen. After the intrusion it adds an account, so the copy back at the end
    // has work to carry.
    held.work = [&](CTallyApp& app) {
        intrude("the main screen");
        AccountRecord account{};
        StoreText(account.name, "Bank");
        ASSERT_TRUE(app.AddAccount(account));
    };
    {
        CTallyApp app(platform);
        EXPECT_EQ(RunProgram(app, held), 0);
    }
    // Gives the order as well: roll-over, first rename, main screen, copy back.
    EXPECT_EQ(heldAt,
              (std::vector<std::string>{"the roll-over's new ledger compacted, not yet renamed in",
                                        "the rolled ledger just renamed in", "the main screen",
                                        "the work just copied back, run not ended"}));
    // Run after the held program has ended, so the ledger is free again, and it must be sound
    // after all the refused attempts.
    EXPECT_EQ(Run({"check", ledger}).out, "ok\n");
    auto json = nlohmann::json::parse(Run({"dump", "--json", ledger}).out);
    EXPECT_EQ(json["tables"]["A"].size(), 1u) << "the held run's work is in";
    EXPECT_EQ(json["tables"]["I"][0]["lastStartTime"]["iso"], "2004-04-06T09:00:00");
}

} // namespace
} // namespace tb
