// What the account screen computes: the archive slot of the initial balance, the history length
// a creation date asks for, the checks of OK and the account record it writes.
#pragma once

#include <cstdint>
#include <string>

#include "ledger/CTallyApp.h"

namespace tb {

inline constexpr int kNoArchiveSlot = -1;
inline constexpr int kMostHistoryMonths = 12;

// Messages of the account screen.
inline constexpr int kMsgAccountNeedsName = 32883;
inline constexpr int kMsgEnterValidAmount = 32810;
inline constexpr int kMsgAccountExists = 32838;
inline constexpr int kMsgAccountTooOld = 32842;

// The monthArchive slot that carries the initial balance of an account created at `creation`:
// the months from the creation month to now's month, at most 12; kNoArchiveSlot when the
// creation month is later than now's.
int InitialBalanceSlot(LedgerDate now, LedgerDate creation);

// Sets the initial balance, moving its archive slot by the change (a zeroed record gets the whole
// balance there).
void ApplyInitialBalance(AccountRecord& account, Amount balance, LedgerDate now);

// Moves an account to another currency: the initial balance and every archive slot are amounts in
// the account's currency and are converted by `factor` (operations keep their own currency).
void ConvertAccountCurrency(AccountRecord& account, std::uint32_t currencyIndex, Amount factor);

// A creation date picked in the calendar.
struct CreationDateCheck {
    bool accepted = true;
    int historyMonths = 0; // the history length to keep (widened when the date needs it)
};
// A date before the history start widens the history to reach its month when that is at most 12
// months back; older dates, and dates in a later month than now's (whose initial balance no
// archive slot would carry), are refused.
CreationDateCheck CheckCreationDate(LedgerDate now, LedgerDate picked, int historyMonths);

// What the form holds when OK is pressed.
struct AccountForm {
    std::string name; // UTF-8
    std::string balanceText;
    bool credit = true;
    std::uint32_t defaultModeKey = 0;
    std::uint32_t currencyIndex = 0;
    LedgerDate creationDate = 0;
    // False while the balance field still shows the stored initial balance (converted to the
    // chosen currency): the stored value is then kept exactly, not the two decimals shown.
    bool balanceEdited = true;
};

// The message that refuses the form (empty name, empty balance, name of another account), in
// that order; 0 when the form may be written.
int AccountFormRefusal(CTallyApp& app, const AccountForm& form, std::uint32_t accountKey);

// Writes the form: a new account (key 0) is added, an existing one rewritten and the table kept
// sorted by name; a new currency converts the account's own amounts. The result carries the
// account's key, or the ledger's refusal.
WriteResult SaveAccount(CTallyApp& app, const AccountForm& form, std::uint32_t accountKey);

} // namespace tb
