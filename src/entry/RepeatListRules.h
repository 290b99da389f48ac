// What the repeat list computes: the operations it lists, the end of each series, the texts of a
// row and the scroll bar's range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ledger/CTallyApp.h"

namespace tb {

// One operation the list shows: its key and a copy of its record.
struct RepeatEntry {
    std::uint32_t key = 0;
    OperationRecord record{};
};

// The operations with the repetitive flag of one account (0: of every account), in table order.
std::vector<RepeatEntry> CollectRepeatEntries(const LedgerTables& tables, std::uint32_t accountKey);

// The day a series ends on: its date advanced by repeatsLeft periods (none when negative). Month
// periods add their whole months split into years and months and keep the day of the month, which
// then runs on into the next month as the calendar does (31 January plus one month is 3 March, or
// 2 March in a leap year); years keep the day and month; days and weeks add 86,400 and 604,800
// seconds. Nothing for a period without next date or an end past the LedgerDate range. The
// indefinitely bit is not looked at.
std::optional<LedgerDate> SeriesEndDate(const OperationRecord& operation);

// The texts of one row.
struct RepeatRow {
    std::string type;
    std::string memo;
    std::string amount;
    bool negative = false; // the amount is shown in red
    std::string firstDate;
    std::string end; // the end date, "Indefinitely", or empty for a series without end date
};

// The row of an operation, its amount signed by its kind and converted to the display currency.
RepeatRow MakeRepeatRow(const CTallyApp& app, const OperationRecord& operation,
                        std::uint32_t displayCurrency);

// The scroll bar's largest position for a number of entries: the last entry when they do not fit
// in the rows, else 0.
int RepeatScrollMaximum(std::size_t entries, int rowsShown);

} // namespace tb
