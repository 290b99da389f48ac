// The growing wait between tries of the device password, so that guessing it stays slow.
#pragma once

#include "platform/Calendar.h"

namespace tb {

// After the first wrong password the next check waits this long; each further wrong password
// doubles the wait, up to the longest.
inline constexpr int kFirstPasswordWaitSeconds = 1;
inline constexpr int kLongestPasswordWaitSeconds = 60;

// Wrong passwords in a row and when the last one was given. The right password ends the series.
class PasswordAttempts {
  public:
    // The wait after `failures` wrong passwords in a row: 0 for none, then 1, 2, 4 ... 60 seconds.
    static int WaitAfter(int failures);

    // Seconds a check asked for at `now` still has to wait: the wait after the wrong passwords so
    // far, less the time since the last one (a clock set back never makes it longer).
    int WaitBefore(LedgerDate now) const;
    void Failed(LedgerDate now);
    void Succeeded();
    int failures() const { return failures_; }

  private:
    int failures_ = 0;
    LedgerDate lastFailure_ = 0;
};

} // namespace tb
