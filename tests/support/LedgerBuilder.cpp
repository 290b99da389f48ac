// Ledger rows for tests, written through the application object as the program writes them.
#include "support/LedgerBuilder.h"

#include <gtest/gtest.h>

#include "ledger/RecordText.h"

namespace tb::testing {

// Builds zeroed records from a few arguments, inserts them through the application object and
// hands back the key each insert reports. Later reads and rewrites go by that key; the Change
// methods read a row, let the callback edit the copy and write the whole row back. Failed adds and
// reads are logged as non-fatal test failures and the call still returns, so a key or record means
// something only while no failure was logged.
bool LedgerBuilder::Create(const std::string& path) {
    return app_.CreateLedger(path);
}

// FindByName yields a position, with 0 for no match, and KeyAt turns that position into the key.
// The 0 is passed on without asking KeyAt.
std::uint32_t LedgerBuilder::KeyOf(TableId table, std::string_view name) {
    const unsigned index = app_.FindByName(table, name);
    return index == 0 ? 0 : app_.tables().KeyAt(table, index);
}

std::uint32_t LedgerBuilder::AddAccount(const std::string& name) {
    return AddAccount(name, accountDefaults);
}

std::uint32_t LedgerBuilder::AddAccount(const std::string& name, const AccountSpec& spec) {
    AccountRecord account{};
    StoreText(account.name, name);
    account.currencyIndex = spec.currency;
    account.entryCurrencyIndex = spec.currency;
    account.creationDate = spec.created;
    account.optionFlags = spec.optionFlags;
    account.alertLimit = spec.alertLimit;
    account.initialBalance = spec.initialBalance;
    // The mode must be in the ledger before the account that names it: an unknown name stores key
    // 0 and logs no failure.
    if (spec.defaultMode)
        account.defaultModeKey = KeyOf(kModeTable, spec.defaultMode);
    const WriteResult added = app_.AddAccount(account);
    EXPECT_TRUE(added) << name;
    return added.key();
}

AccountRecord LedgerBuilder::Account(std::uint32_t key) {
    AccountRecord account{};
    EXPECT_TRUE(app_.GetAccount(key, account)) << "no account with key " << key;
    return account;
}

void LedgerBuilder::ChangeAccount(std::uint32_t key,
                                  const std::function<void(AccountRecord&)>& change) {
    AccountRecord account = Account(key);
    change(account);
    // ASSERT_TRUE leaves only this function, so the calling test carries on after a refused
    // rewrite.
    ASSERT_TRUE(app_.tables().accounts.RewriteKey(key, account));
}

std::uint32_t LedgerBuilder::AddMode(const std::string& name, std::uint16_t debitDay,
                                     std::uint16_t delay) {
    ModeRecord mode{};
    StoreText(mode.name, name);
    // Set by hand because the zeroed record would hold 0, not the -1 of a mode without cheque
    // numbering.
    mode.chequeCounter = -1;
    mode.debitDay = debitDay;
    mode.debitDelayDays = delay;
    const WriteResult added = app_.AddMode(mode);
    EXPECT_TRUE(added) << name;
    return added.key();
}

ModeRecord LedgerBuilder::Mode(std::uint32_t key) {
    ModeRecord mode{};
    EXPECT_TRUE(app_.GetMode(key, mode)) << "no mode with key " << key;
    return mode;
}

void LedgerBuilder::ChangeMode(std::uint32_t key, const std::function<void(ModeRecord&)>& change) {
    ModeRecord mode = Mode(key);
    change(mode);
    ASSERT_TRUE(app_.tables().modes.RewriteKey(key, mode));
}

OperationRecord LedgerBuilder::Expense(std::uint32_t account, Amount amount, LedgerDate date) {
    OperationRecord op{};
    op.accountKey = account;
    op.amount = amount;
    op.date = date;
    op.firstDate = date;
    return op;
}

OperationRecord LedgerBuilder::Income(std::uint32_t account, Amount amount, LedgerDate date) {
    OperationRecord op = Expense(account, amount, date);
    // Plain assignment loses nothing here, as Expense leaves the flags at zero.
    op.flags = kOpIncome;
    return op;
}

// Works on its own copy and leaves seriesKey alone; AddSeries or AddTransfer fills that in once a
// key exists.
OperationRecord LedgerBuilder::Repeating(OperationRecord op, std::uint32_t repeatRule,
                                         std::int32_t repeatsLeft) {
    op.flags |= kOpRepetitive;
    op.repeatRule = repeatRule;
    op.repeatsLeft = repeatsLeft;
    return op;
}

std::uint32_t LedgerBuilder::Add(const OperationRecord& op) {
    const WriteResult added = app_.AddOperation(op);
    EXPECT_TRUE(added);
    return added.key();
}

// Takes two writes, because the series is named by the operation's own key, which is known only
// after the insert.
std::uint32_t LedgerBuilder::AddSeries(OperationRecord op) {
    const std::uint32_t key = Add(op);
    op.seriesKey = key;
    EXPECT_TRUE(Rewrite(key, op));
    return key;
}

// If the source is stored under key 7 and the destination under 8, the destination goes in with
// twinKey 7 and the source is then rewritten with twinKey 8. Both halves keep the same amount and
// dates; only the destination gets the income flag.
std::uint32_t LedgerBuilder::AddTransfer(OperationRecord source, std::uint32_t toAccount) {
    source.flags |= kOpTransfer;
    source.modeKey = 0;
    const std::uint32_t sourceKey = Add(source);
    // Must come before the copy below, so that both halves of a repeating transfer carry the
    // source's key as their series.
    if (source.flags & kOpRepetitive)
        source.seriesKey = sourceKey;
    OperationRecord destination = source;
    destination.accountKey = toAccount;
    destination.flags |= kOpIncome;
    destination.twinKey = sourceKey;
    source.twinKey = Add(destination);
    EXPECT_TRUE(Rewrite(sourceKey, source));
    return sourceKey;
}

bool LedgerBuilder::Rewrite(std::uint32_t key, const OperationRecord& op) {
    return app_.tables().operations.RewriteKey(key, op).ok();
}

OperationRecord LedgerBuilder::Get(std::uint32_t key) {
    OperationRecord op{};
    EXPECT_TRUE(app_.tables().operations.ReadKey(key, op)) << "no operation with key " << key;
    return op;
}

std::vector<LedgerBuilder::Stored> LedgerBuilder::Operations() {
    std::vector<Stored> all;
    app_.tables().operations.ForEach([&](unsigned, std::uint32_t key, const OperationRecord& op) {
        all.push_back({key, op});
    });
    // Catches a walk that skips or repeats rows, which would otherwise pass for a correct list.
    EXPECT_EQ(all.size(), app_.tables().operations.Count());
    return all;
}

} // namespace tb::testing
