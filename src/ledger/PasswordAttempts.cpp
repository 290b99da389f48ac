// The wait between device password tries: one second after the first wrong one, doubling.
#include "ledger/PasswordAttempts.h"

#include <algorithm>
#include <limits>

namespace tb {

// Derives the wait before the next password check from the count of failures in a row and the time
// of the last one, which callers report through Failed and Succeeded.
int PasswordAttempts::WaitAfter(int failures) {
    if (failures <= 0)
        return 0;
    int wait = kFirstPasswordWaitSeconds;
    // Stopping at the cap keeps wait from overflowing: 7 failures give 64, cut to 60 below.
    for (int i = 1; i < failures && wait < kLongestPasswordWaitSeconds; ++i)
        wait *= 2;
    return std::min(wait, kLongestPasswordWaitSeconds);
}

int PasswordAttempts::WaitBefore(LedgerDate now) const {
    const int wait = WaitAfter(failures_);
    if (wait == 0 || now < lastFailure_)
        return wait;
    const LedgerDate elapsed = now - lastFailure_;
    return elapsed >= static_cast<LedgerDate>(wait) ? 0 : wait - static_cast<int>(elapsed);
}

void PasswordAttempts::Failed(LedgerDate now) {
    if (failures_ < std::numeric_limits<int>::max())
        ++failures_;
    lastFailure_ = now;
}

void PasswordAttempts::Succeeded() {
    failures_ = 0;
    lastFailure_ = 0;
}

} // namespace tb
