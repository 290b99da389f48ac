// Bank dates: years by their digits, month names, and days that do not exist.
#include <gtest/gtest.h>

#include "import/BankDate.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

// Checks the building blocks of bank dates one by one: completing a year, finding a month by name,
// building a noon date and reading a number from text. Failure has its own value in each: month 0,
// an empty optional, or zero digits read.
TEST(BankDate, FourDigitYearsAreTakenAsWritten) {
    for (int year : {1999, 2004, 2029, 2030, 2045, 2099})
        EXPECT_EQ(ExpandYear(year, 4, 2026), year);
}

TEST(BankDate, TwoDigitYearsStayWithinTwentyYearsAhead) {
    struct Case {
        // In 2026 the written year 46 is exactly twenty years ahead and stays 2046, while 47 would
        // be twenty-one ahead and becomes 1947. In 2090 a written 5 gives 2005, not 2105.
        int written, digits, current, year;
    } cases[] = {{4, 2, 2026, 2004},  {30, 2, 2026, 2030}, {46, 2, 2026, 2046},
                 {47, 2, 2026, 1947}, {99, 2, 2026, 1999}, {4, 1, 2004, 2004},
                 {24, 2, 2004, 2024}, {25, 2, 2004, 1925}, {5, 2, 2090, 2005}};
    for (const Case& c : cases)
        EXPECT_EQ(ExpandYear(c.written, c.digits, c.current), c.year)
            << c.written << " in " << c.current;
}

TEST(BankDate, MonthNamesAreLowerCaseAndExact) {
    EXPECT_EQ(MonthFromName("jan"), 1);
    EXPECT_EQ(MonthFromName("mar-2004"), 3);
    EXPECT_EQ(MonthFromName("december"), 12);
    EXPECT_EQ(MonthFromName("Mar"), 0);
    EXPECT_EQ(MonthFromName("ma"), 0);
    EXPECT_EQ(MonthFromName("mrz"), 0);
}

TEST(BankDate, StagedDatesAreNoonOfExistingDays) {
    EXPECT_EQ(StagedDate(2004, 2, 29), testing::Date(2004, 2, 29, 12));
    EXPECT_EQ(StagedDate(2003, 2, 29), std::nullopt);
    EXPECT_EQ(StagedDate(2004, 13, 1), std::nullopt);
    EXPECT_EQ(StagedDate(2004, 0, 1), std::nullopt);
    EXPECT_EQ(StagedDate(2004, 4, 31), std::nullopt);
    EXPECT_EQ(StagedDate(2004, 1, 0), std::nullopt);
    // Years are bounded on both sides: 1969 and 2200 are refused although both days exist.
    EXPECT_EQ(StagedDate(1969, 12, 31), std::nullopt);
    EXPECT_EQ(StagedDate(2200, 1, 1), std::nullopt);
}

TEST(BankDate, NumbersSkipLeadingBlanksAndStopAtTheFirstOtherCharacter) {
    EXPECT_EQ(ReadDateNumber(" 5' 4").value, 5);
    EXPECT_EQ(ReadDateNumber("2017 12:00").digits, 4);
    EXPECT_EQ(ReadDateNumber("x12").digits, 0);
    // Reading stops after nine digits, so the value fits a 32-bit int.
    EXPECT_EQ(ReadDateNumber("99999999999999").digits, 9);
}

} // namespace
} // namespace tb
