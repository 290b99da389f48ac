// The QIF export file of one account: a "!Type:Bank" list of its operations with category,
// payee, cheque number, date, amount, memo and the reconciled mark.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "export/ExportBook.h"
#include "export/ExportPeriod.h"

namespace tb {

// SettingsRecord::qifDateOrder
inline constexpr std::uint8_t kQifDayMonthYear = 0;
inline constexpr std::uint8_t kQifMonthDayYear = 1;

// The bytes of the account's QIF file: every operation of the account (Full file) or those whose
// effective date lies in the month, past or future, in table order; CR LF line ends,
// Windows-1252 text.
std::string QifExportWriter(const ExportBook& book, const ExportAccount& account,
                            const ExportPeriod& period, std::uint8_t dateOrder);

// The decimal digits a memo begins with (possibly none): the cheque number of a QIF N line.
std::string_view LeadingDigits(std::string_view memo);

} // namespace tb
