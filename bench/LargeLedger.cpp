// Large-ledger generator: operations are inserted with chosen keys so transfer halves can name
// each other, and J is grown once up front instead of ten slots at a time.
#include "LargeLedger.h"

#include <algorithm>
#include <random>
#include <string>

#include "ledger/CTallyApp.h"
#include "ledger/RecordText.h"

namespace tb {

namespace {

// Keys run in step with serials, so operation n gets key 1,000,000 + n and the default 65,535
// operations end at 1,065,534.
inline constexpr std::uint32_t kFirstOperationKey = 1000000;

// Fills what the different kinds of operation share; the caller adds flags, type, mode and links.
// Fields not set here stay zero, so a plain operation names no twin and no series.
OperationRecord BaseOperation(std::uint32_t accountKey, LedgerDate date, Amount amount,
                              unsigned serial) {
    OperationRecord op{};
    op.accountKey = accountKey;
    op.amount = amount;
    op.date = date;
    op.firstDate = date;
    // The anchor is the day of the month, such as 16 for 2026-12-16. A caller that changes the
    // date afterwards must set firstDate and the anchor again.
    op.repeatAnchor = static_cast<std::int32_t>(ToCalendar(date).day);
    StoreText(op.memo, "Generated " + std::to_string(serial));
    return op;
}

} // namespace

bool MakeLargeLedger(Platform& platform, const std::string& path, unsigned operations) {
    CTallyApp app(platform);
    // The result is ignored: whether the path can be used is decided by CreateLedger below.
    platform.files.Remove(path);
    if (!app.CreateLedger(path))
        return false;
    const LedgerDate now = app.Now();
    const CalendarTime today = ToCalendar(now);
    // Both bounds carry no time of day, so their difference is a whole number of days and each
    // date built from them falls at midnight.
    const LedgerDate todayMidnight = *FromCalendar(today.year, today.month, today.day);
    const LedgerDate yearAgo = *FromCalendar(today.year - 1, today.month, today.day);

    std::vector<std::uint32_t> accountKeys;
    for (unsigned a = 0; a < kLargeLedgerAccounts; ++a) {
        AccountRecord account{};
        StoreText(account.name, "Account " + std::to_string(a + 1));
        account.creationDate = yearAgo;
        // Balances run from 0 for the first account to 9,000 for the tenth.
        account.initialBalance = 1000.0f * static_cast<float>(a);
        account.optionFlags = kAccountInGrandTotal;
        const WriteResult added = app.AddAccount(account);
        if (!added)
            return false;
        accountKeys.push_back(added.key());
    }
    std::vector<ModeRecord> modes;
    std::vector<TypeRecord> incomeTypes, expenseTypes;
    // Only the sizes of these lists are used, as divisors for the random picks, so the new ledger
    // must hold at least one mode and one type of each direction.
    app.LoadRows(nullptr, &modes, &incomeTypes, &expenseTypes);
    LedgerTables& tables = app.tables();
    // Indexes count from 1, hence the 1 + rng() % size in the calls below.
    auto keyOf = [&](TableId table, unsigned index) { return tables.KeyAt(table, index); };
    if (!tables.operations.Reserve(operations))
        return false;

    // The fixed seed makes runs repeatable. Each draw shifts all later ones, so adding, removing
    // or reordering one changes the rest of the ledger.
    std::mt19937 rng(20041);
    const std::uint32_t span = (todayMidnight - yearAgo) / kSecondsPerDay;
    std::uint32_t nextKey = kFirstOperationKey;
    // Takes the operation by value and adds the flag to those already set, so it must run after
    // the caller has assigned flags.
    auto insert = [&](OperationRecord op, std::uint32_t key) {
        if (op.date <= now)
            op.flags |= kOpEffective;
        return tables.operations.Insert(op, key).ok();
    };
    for (unsigned serial = 0; serial < operations;) {
        const std::uint32_t account = accountKeys[rng() % accountKeys.size()];
        // The + 1 lets today be drawn too: a span of 365 days gives offsets 0 to 365.
        const LedgerDate date = yearAgo + (rng() % (span + 1)) * kSecondsPerDay;
        const Amount amount = static_cast<float>(1 + rng() % 20000) / 100.0f;
        // Out of 100: 0 to 3 make a transfer, 4 to 19 an income, 20 to 99 an expense, and 98 and
        // 99 also a monthly series. A transfer needs room for two rows; with one left, the draw
        // falls through to a plain income.
        const unsigned kind = rng() % 100;
        if (kind < 4 && serial + 1 < operations) {
            // A transfer: the expense half here, the income half in another account.
            std::uint32_t other =
                accountKeys[(rng() % (accountKeys.size() - 1) + 1 +
                             (std::find(accountKeys.begin(), accountKeys.end(), account) -
                              accountKeys.begin())) %
                            accountKeys.size()];
            OperationRecord source = BaseOperation(account, date, amount, serial);
            source.flags = kOpTransfer;
            source.typeKey = keyOf(kExpenseTypeTable, 1 + rng() % expenseTypes.size());
            OperationRecord target = BaseOperation(other, date, amount, serial + 1);
            target.flags = kOpTransfer | kOpIncome;
            target.typeKey = keyOf(kIncomeTypeTable, 1 + rng() % incomeTypes.size());
            // Each half holds the other's key before either is inserted: with nextKey 1,000,000
            // the source names 1,000,001 and the target 1,000,000.
            source.twinKey = nextKey + 1;
            target.twinKey = nextKey;
            if (!insert(source, nextKey) || !insert(target, nextKey + 1))
                return false;
            nextKey += 2;
            serial += 2;
            continue;
        }
        OperationRecord op = BaseOperation(account, date, amount, serial);
        op.modeKey = keyOf(kModeTable, 1 + rng() % modes.size());
        if (kind < 20) {
            op.flags = kOpIncome;
            op.typeKey = keyOf(kIncomeTypeTable, 1 + rng() % incomeTypes.size());
        } else {
            op.typeKey = keyOf(kExpenseTypeTable, 1 + rng() % expenseTypes.size());
        }
        if (kind >= 98) {
            // The running occurrence of a monthly series: dated within the last three weeks so
            // its next date is still ahead.
            op.date = todayMidnight - (rng() % 21) * kSecondsPerDay;
            op.firstDate = op.date;
            op.repeatAnchor = static_cast<std::int32_t>(ToCalendar(op.date).day);
            op.flags |= kOpRepetitive;
            op.repeatRule = kPeriodMonth | ((rng() % 2) ? kRepeatIndefinitely : 0);
            op.repeatsLeft = 12;
            // The operation's own key serves as the key of its series.
            op.seriesKey = nextKey;
        }
        if (!insert(op, nextKey))
            return false;
        ++nextKey;
        ++serial;
    }
    app.CloseLedger();
    return true;
}

} // namespace tb
