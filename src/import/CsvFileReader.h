// Reads CSV and TSV bank statements, and the system's own CSV export, into staged operations.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "import/BankReader.h"
#include "platform/FileSystem.h"

namespace tb {

// ImportProfileRecord::fileDateOrder
inline constexpr std::uint8_t kDateOrderDmy = 0;
inline constexpr std::uint8_t kDateOrderMdy = 1;
inline constexpr std::uint8_t kDateOrderDayMonthName = 2;
inline constexpr std::uint8_t kDateOrderYmdDigits = 3;

// ImportProfileRecord::separator
inline constexpr std::uint8_t kSeparatorSemicolon = 0;
inline constexpr std::uint8_t kSeparatorComma = 1;
inline constexpr std::uint8_t kSeparatorTab = 2;

// ImportProfileRecord::columnRoles
inline constexpr std::uint8_t kRoleNothing = 0;
inline constexpr std::uint8_t kRoleDate = 1;
inline constexpr std::uint8_t kRoleSignedAmount = 2; // "Debit/Credit Amount"
inline constexpr std::uint8_t kRoleDebit = 3;
inline constexpr std::uint8_t kRoleCredit = 4;
inline constexpr std::uint8_t kRoleModeOnly = 5; // not read
inline constexpr std::uint8_t kRoleChequeNumber = 6;
inline constexpr std::uint8_t kRoleInformation = 7;
inline constexpr std::uint8_t kRoleDirection = 8; // "Debit/Credit sign" of the amount column
inline constexpr std::uint8_t kLastRole = kRoleDirection;

inline constexpr std::size_t kCsvColumns = 8;
inline constexpr std::size_t kCsvFieldLimit = 127;
inline constexpr std::size_t kCsvLineLimit = 1024;

// The fields of a generic CSV line: columns 1 to 8, unquoted ("" inside quotes is one quote).
struct CsvFields {
    std::array<std::string, kCsvColumns> columns;
    bool hasSeparator = false;
};
CsvFields SplitCsvLine(std::string_view line, char separator);

// The direction a "Debit/Credit sign" field gives: "D", "-", "Debit", "Af" (expense) or "C",
// "+", "Credit", "Bij" (income), in any case; nullopt for anything else.
std::optional<bool> DirectionIsIncome(std::string_view field);

class CsvFileReader {
  public:
    // Reads every line of the file; the count is the lines not rejected.
    BankReadResult Read(File& file, const ImportProfileRecord& profile, BankReadContext& context);

    // The date of the last line staged from a generic file, kept for the whole run: a
    // "DD-month" date without a year is placed in the year that keeps it from passing it.
    std::optional<LedgerDate> LastCsvDate() const { return lastCsvDate_; }

  private:
    enum class LineOutcome { Handled, Rejected, StagingFailed };
    LineOutcome ReadGenericLine(std::string_view line, const ImportProfileRecord& profile,
                                BankReadContext& context, bool utf8);
    LineOutcome ReadOwnCsvLine(std::string_view line, const ImportProfileRecord& profile,
                               BankReadContext& context, bool utf8);
    // The date of a generic line; Rejected for an unknown month name, nullopt date for none.
    LineOutcome GenericDate(std::string_view text, std::uint8_t order, LedgerDate now,
                            std::optional<LedgerDate>& date);

    std::optional<LedgerDate> lastCsvDate_;
};

} // namespace tb
