// The CSV export file of one account: help lines, column titles, opening balance, the
// operations of the period, totals and closing balance, in the device's number and date forms.
#pragma once

#include <string>
#include <string_view>

#include "export/ExportBook.h"
#include "export/ExportPeriod.h"
#include "platform/RegionalSettings.h"

namespace tb {

struct CsvExportContext {
    LedgerDate now = 0;
    RegionalSettings regional;
    std::string helpAddress; // UTF-8: the web address of the last help line
};

// The bytes of the account's CSV file for the period: ";"-separated fields, CR LF line ends,
// Windows-1252 text. Group one (effective up to the period's end) counts into the totals;
// group two (later, still within the period's month) is listed with Effective "NO".
std::string CsvExportWriter(const ExportBook& book, const ExportAccount& account,
                            const ExportPeriod& period, const CsvExportContext& context);

// Appends a field as spreadsheets read it back: as it is, or between double quotes with inner
// quotes doubled when it holds ";", a double quote, CR or LF.
void AppendCsvField(std::string& line, std::string_view field);

} // namespace tb
