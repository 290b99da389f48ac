// System clock in local civil time.
#include "platform/Clock.h"

#include <ctime>

namespace tb {

LedgerDate SystemClock::Now() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    auto date = FromCalendar(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec);
    return date.value_or(0);
}

} // namespace tb
