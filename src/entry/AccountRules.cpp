// The account screen's rules: initial balance in the archive, creation date, checks and writing.
#include "entry/AccountRules.h"

#include <algorithm>

#include "entry/NameTable.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"

namespace tb {

// Works out and stores what the account screen edits. An initial balance is kept twice, in its own
// field and inside the monthArchive slot for the creation month, so both have to change together
// whenever such a slot exists. SaveAccount does this through ConvertAccountCurrency and
// ApplyInitialBalance.
int InitialBalanceSlot(LedgerDate now, LedgerDate creation) {
    int months = MonthSerial(now) - MonthSerial(creation);
    if (months < 0)
        return kNoArchiveSlot;
    return std::min(months, static_cast<int>(kOlderArchiveSlot));
}

void ApplyInitialBalance(AccountRecord& account, Amount balance, LedgerDate now) {
    int slot = InitialBalanceSlot(now, account.creationDate);
    // Adding the difference preserves whatever else the slot holds: going from 100 to 130 turns a
    // slot of 250 into 280. The creation date must already be set.
    if (slot != kNoArchiveSlot)
        account.monthArchive[slot] += balance - account.initialBalance;
    // Stored last, because the difference above needs the old value.
    account.initialBalance = balance;
}

void ConvertAccountCurrency(AccountRecord& account, std::uint32_t currencyIndex, Amount factor) {
    account.currencyIndex = currencyIndex;
    account.initialBalance *= factor;
    for (Amount& slot : account.monthArchive)
        slot *= factor;
}

CreationDateCheck CheckCreationDate(LedgerDate now, LedgerDate picked, int historyMonths) {
    int months = MonthSerial(now) - MonthSerial(picked);
    if (months < 0 || months > kMostHistoryMonths)
        return {false, historyMonths};
    if (picked >= HistoryStart(now, historyMonths))
        return {true, historyMonths};
    // With a history of 6 months, a date 9 months back that lies before its start returns 9.
    return {true, months};
}

int AccountFormRefusal(CTallyApp& app, const AccountForm& form, std::uint32_t accountKey) {
    if (form.name.empty())
        return kMsgAccountNeedsName;
    // Text that was not edited need not parse, since the stored balance is kept.
    if (form.balanceText.empty() || (form.balanceEdited && !app.ParseAmount(form.balanceText)))
        return kMsgEnterValidAmount;
    if (IsNameTaken(app, kAccountTable, form.name, accountKey))
        return kMsgAccountExists;
    return 0;
}

WriteResult SaveAccount(CTallyApp& app, const AccountForm& form, std::uint32_t accountKey) {
    Amount balance = app.ParseAmount(form.balanceText).value_or(0);
    if (!form.credit)
        balance = -balance;
    const LedgerDate now = app.Now();

    if (accountKey == 0) {
        // Starts zeroed, so the whole balance goes into the slot.
        AccountRecord account{};
        StoreText(account.name, form.name);
        account.defaultModeKey = form.defaultModeKey;
        account.currencyIndex = form.currencyIndex;
        account.entryCurrencyIndex = form.currencyIndex;
        account.creationDate = form.creationDate;
        ApplyInitialBalance(account, balance, now);
        return app.AddAccount(account);
    }

    AccountRecord account{};
    if (!app.GetAccount(accountKey, account))
        return WriteResult::Failed(FileError{FileCause::InvalidFile, app.ledger().Path()});
    StoreText(account.name, form.name);
    account.defaultModeKey = form.defaultModeKey;
    // Conversion comes first: an edited balance is already in the new currency and must not be
    // scaled.
    if (form.currencyIndex != account.currencyIndex)
        ConvertAccountCurrency(account, form.currencyIndex,
                               app.ConversionFactor(account.currencyIndex, form.currencyIndex));
    if (form.balanceEdited)
        ApplyInitialBalance(account, balance, now);
    // A new name may change the account's place: the table stays sorted by name.
    LedgerTables& tables = app.tables();
    const WriteResult rewritten = tables.RewriteSorted(tables.accounts, accountKey, account);
    // The index is looked up afresh because sorting may have moved the row.
    return rewritten ? WriteResult::Done(tables.accounts.IndexOf(accountKey), accountKey)
                     : rewritten;
}

} // namespace tb
