// The date picker's display format follows the regional order and separator, and Qt reads the
// format back as the date text the user expects.
#include "platform/qt/QtDateFormat.h"

#include <QDate>

#include <gtest/gtest.h>

#include "platform/RegionalSettings.h"

namespace tb::testing {
namespace {

struct DateFormatCase {
    char order;
    char separator;
    const char* format;
    const char* shown; // 5 March 2004
};

const DateFormatCase kDateFormatCases[] = {
    {kDateOrderMonthDayYear, '/', "MM/dd/yyyy", "03/05/2004"},
    {kDateOrderDayMonthYear, '.', "dd.MM.yyyy", "05.03.2004"},
    {kDateOrderYearMonthDay, '-', "yyyy-MM-dd", "2004-03-05"},
    // An order the registry got wrong shows day-month-year, as the ledger's dates do.
    {'7', '/', "dd/MM/yyyy", "05/03/2004"},
    // Letters and the quote would be read as fields or quoting; they stay separators.
    {kDateOrderDayMonthYear, 'd', "dd'd'MM'd'yyyy", "05d03d2004"},
    {kDateOrderYearMonthDay, '\'', "yyyy''MM''dd", "2004'03'05"},
};

TEST(QtDateFormat, FollowsTheRegionalOrderAndSeparator) {
    for (const DateFormatCase& c : kDateFormatCases) {
        SCOPED_TRACE(std::string("order ") + c.order + " separator " + c.separator);
        std::string format = QtDateFormat(c.order, c.separator);
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(QDate(2004, 3, 5).toString(QString::fromStdString(format)).toStdString(),
                  c.shown);
    }
}

} // namespace
} // namespace tb::testing
