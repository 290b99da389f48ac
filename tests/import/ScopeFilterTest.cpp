// The scope filter: what is new since the last import, a date range, the whole file.
#include <gtest/gtest.h>

#include "import/ScopeFilter.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

using testing::Date;

// With the last import on 10 March at 15:00 and now on 14 March at 09:00, the days 10 to 13 pass.
// Noon on the 10th is earlier than the import itself and still passes, so whole days are compared.
TEST(ScopeFilter, SinceLastImportTakesFromItsDayUpToYesterday) {
    ImportProfileRecord profile{};
    profile.scope = kScopeSinceLastImport;
    profile.lastImportTime = Date(2004, 3, 10, 15);
    const LedgerDate now = Date(2004, 3, 14, 9);
    EXPECT_FALSE(ScopeFilter(profile, Date(2004, 3, 9, 12), now));
    for (int day = 10; day <= 13; ++day)
        EXPECT_TRUE(ScopeFilter(profile, Date(2004, 3, day, 12), now)) << day;
    // Today is left out along with later days; an import that starts from the 14th takes that day
    // from its beginning.
    EXPECT_FALSE(ScopeFilter(profile, Date(2004, 3, 14, 12), now));
    EXPECT_FALSE(ScopeFilter(profile, Date(2004, 3, 15, 12), now));
}

// Noon on 1 March lies before the 18:00 start and noon on 31 March after the 06:00 end, yet both
// pass.
TEST(ScopeFilter, DateRangeTakesWholeDaysWhateverTheTimes) {
    ImportProfileRecord profile{};
    profile.scope = kScopeDateRange;
    profile.fromDate = Date(2004, 3, 1, 18);
    profile.toDate = Date(2004, 3, 31, 6);
    const LedgerDate now = Date(2004, 6, 1);
    EXPECT_FALSE(ScopeFilter(profile, Date(2004, 2, 29, 12), now));
    EXPECT_TRUE(ScopeFilter(profile, Date(2004, 3, 1, 12), now));
    EXPECT_TRUE(ScopeFilter(profile, Date(2004, 3, 31, 12), now));
    EXPECT_FALSE(ScopeFilter(profile, Date(2004, 4, 1, 12), now));
}

TEST(ScopeFilter, CompleteFileAndUnknownScopesTakeEverything) {
    ImportProfileRecord profile{};
    // The value 7 checks the fallback: an unrecognised scope filters nothing, not even an
    // operation dated years after now.
    for (std::uint8_t scope : {kScopeCompleteFile, std::uint8_t{7}}) {
        profile.scope = scope;
        EXPECT_TRUE(ScopeFilter(profile, Date(2030, 1, 1, 12), Date(2004, 1, 1)));
    }
}

} // namespace
} // namespace tb
