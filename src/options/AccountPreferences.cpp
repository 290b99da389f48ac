// The account preferences form: the balance alert's flags, its pictures, the record it writes.
#include "options/AccountPreferences.h"

namespace tb {

namespace {

// Translates the balance alert between an account's option bits and the form. StoredAlert decodes
// the bits, AlertTurnedOn picks what to show when the alert is checked, and ShapeAlert turns those
// choices into visible controls. ApplyPreferences writes the form back into the record in memory,
// and storing that record is left to the caller.
void SetFlag(std::uint32_t& flags, std::uint32_t flag, bool set) {
    flags = set ? flags | flag : flags & ~flag;
}

} // namespace

OverdraftAlert StoredAlert(const AccountRecord& account) {
    // The values are positional and must follow the field order of OverdraftAlert.
    return {(account.optionFlags & kAccountBalanceAlert) != 0,
            (account.optionFlags & kAccountLimitPositive) != 0,
            (account.optionFlags & kAccountAlertWhenAbove) != 0, account.alertLimit};
}

OverdraftAlert AlertTurnedOn(const AccountRecord& account) {
    OverdraftAlert alert = StoredAlert(account);
    // Direction and sign bits outlive a switched-off alert, so they are dropped here for the
    // defaults.
    if (!alert.on)
        alert = OverdraftAlert{};
    alert.on = true;
    return alert;
}

AlertShape ShapeAlert(bool on, bool plus, bool above) {
    if (!on)
        return {};
    AlertShape shape;
    shape.limitShown = true;
    // With plus false and above true, the live minus and up pictures show beside the grey plus and
    // down ones.
    shape.minusOnShown = !plus;
    shape.minusOffShown = plus;
    shape.plusOnShown = plus;
    shape.plusOffShown = !plus;
    shape.downOnShown = !above;
    shape.downOffShown = above;
    shape.upOnShown = above;
    shape.upOffShown = !above;
    shape.limitInRed = !plus;
    return shape;
}

void ApplyPreferences(AccountRecord& account, const AccountPreferences& preferences) {
    account.entryCurrencyIndex = preferences.entryCurrencyIndex;
    account.defaultModeKey = preferences.defaultModeKey;
    std::uint32_t& flags = account.optionFlags;
    SetFlag(flags, kAccountOperationAlert, preferences.operationAlert);
    SetFlag(flags, kAccountSynchronised, preferences.synchronised);
    const OverdraftAlert& alert = preferences.alert;
    SetFlag(flags, kAccountBalanceAlert, alert.on);
    // Returning here leaves the direction and sign bits untouched.
    if (!alert.on) {
        account.alertLimit = 0;
        return;
    }
    SetFlag(flags, kAccountAlertWhenAbove, alert.above);
    SetFlag(flags, kAccountLimitPositive, alert.plus);
    account.alertLimit = alert.limit;
}

} // namespace tb
