// The clock service: the current local time as a LedgerDate.
#pragma once

#include "platform/Calendar.h"

namespace tb {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LedgerDate Now() = 0;
};

// Reads the system clock and shifts it into local civil time.
class SystemClock final : public Clock {
  public:
    LedgerDate Now() override;
};

// A clock that shows a set time; tests and "--now" use it.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(LedgerDate now) : now_(now) {}
    LedgerDate Now() override { return now_; }
    void Set(LedgerDate now) { now_ = now; }

  private:
    LedgerDate now_;
};

} // namespace tb
