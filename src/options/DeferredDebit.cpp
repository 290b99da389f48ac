// The deferred debit choices of a payment mode.
#include "options/DeferredDebit.h"

#include <algorithm>

namespace tb {

// Converts between a mode's stored debit day and delay and the list positions, which are the same
// numbers. Both directions cap the values, so a stored day 40 shows as position 31.
DebitChoice ShownDebit(const ModeRecord& mode) {
    return {std::min<int>(mode.debitDay, kDebitLastDay),
            std::min<int>(mode.debitDelayDays, kMostDebitDelayDays)};
}

bool IsDelayShown(int dayPosition) {
    return dayPosition > kNoDeferredDebit && dayPosition <= kDebitLastDay;
}

void ApplyDebitChoice(ModeRecord& mode, const DebitChoice& choice) {
    const int day = std::clamp(choice.dayPosition, 0, static_cast<int>(kDebitLastDay));
    mode.debitDay = static_cast<std::uint16_t>(day);
    // Tests the clamped day: position 35 counts as the last day and keeps its delay, while -1
    // becomes 0 and stores no delay.
    mode.debitDelayDays =
        IsDelayShown(day)
            ? static_cast<std::uint16_t>(std::clamp(choice.delayPosition, 0, kMostDebitDelayDays))
            : 0;
}

} // namespace tb
