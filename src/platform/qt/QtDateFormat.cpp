// The date picker's display format from the regional settings.
#include "platform/qt/QtDateFormat.h"

#include "platform/RegionalSettings.h"

namespace tb {

namespace {

// The separator as format text: letters and the quote would be read as fields or quoting.
std::string Literal(char separator) {
    if (separator == '\'')
        return "''";
    bool letter = (separator >= 'a' && separator <= 'z') || (separator >= 'A' && separator <= 'Z');
    if (letter)
        return std::string("'") + separator + "'";
    return std::string(1, separator);
}

} // namespace

std::string QtDateFormat(char order, char separator) {
    const std::string s = Literal(separator);
    switch (order) {
    case kDateOrderMonthDayYear:
        return "MM" + s + "dd" + s + "yyyy";
    case kDateOrderYearMonthDay:
        return "yyyy" + s + "MM" + s + "dd";
    default:
        return "dd" + s + "MM" + s + "yyyy";
    }
}

} // namespace tb
