// What the deferred debit screen computes: the choices that show a mode's deferred debit and the
// debit day and delay they store.
#pragma once

#include "ledger/Records.h"

namespace tb {

// The day choice lists "N/A", the days 1 to 30 and "Last day": its position is the debit day.
inline constexpr int kDebitDayChoices = kDebitLastDay + 1;
// The delay choice lists 0 to 30 days.
inline constexpr int kMostDebitDelayDays = 30;

struct DebitChoice {
    int dayPosition = 0;
    int delayPosition = 0;
};

// The positions that show a mode's stored debit day and delay.
DebitChoice ShownDebit(const ModeRecord& mode);
// The delay is asked for only for a debit on a day (1 to 31), not for "N/A".
bool IsDelayShown(int dayPosition);
// Stores the choices: the day position as the debit day (never below 0), the delay only with a
// debit day; "N/A" stores day 0 and delay 0 whatever the delay choice shows.
void ApplyDebitChoice(ModeRecord& mode, const DebitChoice& choice);

} // namespace tb
