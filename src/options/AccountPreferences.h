// What the account preferences screen computes: the balance alert it shows for an account, the
// pictures and field that show it, and the account record the form writes.
#pragma once

#include <cstdint>

#include "ledger/Records.h"

namespace tb {

// The balance ("overdraft") alert of an account as the screen shows it.
struct OverdraftAlert {
    bool on = false;
    bool plus = false;  // the limit is positive (flag 0x10)
    bool above = false; // alert when the balance rises above the limit (flag 0x08)
    Amount limit = 0;   // the limit's magnitude
};

// The alert the account stores.
OverdraftAlert StoredAlert(const AccountRecord& account);
// The alert shown when "Overdraft Alert" gets checked: the stored one when the account's alert is
// on, otherwise a fresh one at limit 0, minus, below.
OverdraftAlert AlertTurnedOn(const AccountRecord& account);

// Which of the alert's controls show: the field, its keypad and, of each pair of pictures at one
// place, the chosen one's live picture and the other one's grey picture; all hidden while off.
struct AlertShape {
    bool limitShown = false;
    bool minusOnShown = false;
    bool minusOffShown = false;
    bool plusOnShown = false;
    bool plusOffShown = false;
    bool downOnShown = false;
    bool downOffShown = false;
    bool upOnShown = false;
    bool upOffShown = false;
    bool limitInRed = false; // a negative limit
};
AlertShape ShapeAlert(bool on, bool plus, bool above);

// What the form holds for one account.
struct AccountPreferences {
    std::uint32_t entryCurrencyIndex = 0;
    std::uint32_t defaultModeKey = 0;
    bool operationAlert = false;
    bool synchronised = false;
    OverdraftAlert alert{};
};

// Writes the form into the account record: entry currency, default mode, the operation alert
// (0x02) and synchronisation (0x20) flags; an alert that is on sets 0x04, its direction (0x08),
// sign (0x10) and limit; one that is off clears 0x04 and stores limit 0, keeping 0x08 and 0x10.
// Every other flag stays as it was.
void ApplyPreferences(AccountRecord& account, const AccountPreferences& preferences);

} // namespace tb
