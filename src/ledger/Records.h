// The records of the ledger file, byte for byte: one fixed-layout structure per table.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "platform/Calendar.h"

namespace tb {

// Numbers in the records have no byte swapping of their own, so a big-endian build has to stop
// here.
static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

using Amount = float;

// The ledger's nine tables. E is declared in the file but never holds records.
enum class TableId : int {
    // The order must match kNames in TableName, because the enumerator's value is the index there.
    // It does not follow the letters: Operations comes first but is J, and E is skipped.
    Operations,     // J
    Accounts,       // A
    Modes,          // B
    ExpenseTypes,   // C
    IncomeTypes,    // D
    Currencies,     // F
    BankFees,       // G
    ImportProfiles, // H
    Settings,       // I
};

// The table's name in the file's directory.
constexpr const char* TableName(TableId id) {
    // No range check guards the lookup, so a new TableId needs its letter at the same position.
    // For example, Currencies has value 5 and gives "F".
    constexpr const char* kNames[] = {"J", "A", "B", "C", "D", "F", "G", "H", "I"};
    return kNames[static_cast<int>(id)];
}
// The roll-over refuses to rebuild a ledger that has records under this name, since there is no
// layout to copy them with.
inline constexpr const char* kUnusedTableName = "E";

inline constexpr TableId kOperationTable = TableId::Operations;
inline constexpr TableId kAccountTable = TableId::Accounts;
inline constexpr TableId kModeTable = TableId::Modes;
inline constexpr TableId kExpenseTypeTable = TableId::ExpenseTypes;
inline constexpr TableId kIncomeTypeTable = TableId::IncomeTypes;
inline constexpr TableId kCurrencyTable = TableId::Currencies;
inline constexpr TableId kBankFeeTable = TableId::BankFees;
inline constexpr TableId kImportProfileTable = TableId::ImportProfiles;
inline constexpr TableId kSettingsTable = TableId::Settings;

// The size counts the closing NUL that StoreText leaves, so 23 bytes of text fit.
inline constexpr std::size_t kNameSize = 24;
inline constexpr std::size_t kMemoSize = 60;
inline constexpr std::size_t kNameInputLimit = 21;
inline constexpr std::size_t kMemoInputLimit = 59;
inline constexpr unsigned kCurrencyCount = 24;
inline constexpr unsigned kArchiveSlots = 13;
// Last valid index of monthArchive, and the slot where old months pile up. Fold clamps to it and
// ShiftArchive merges slot 11 into it. An operation 3 months back is folded into slot 2, then the
// closing shift moves it to slot 3; one 20 months back gives min(19, 12) and stays in slot 12.
inline constexpr unsigned kOlderArchiveSlot = 12;

// AccountRecord::optionFlags
inline constexpr std::uint32_t kAccountInGrandTotal = 0x01;
inline constexpr std::uint32_t kAccountOperationAlert = 0x02;
inline constexpr std::uint32_t kAccountBalanceAlert = 0x04;
inline constexpr std::uint32_t kAccountAlertWhenAbove = 0x08;
inline constexpr std::uint32_t kAccountLimitPositive = 0x10;
inline constexpr std::uint32_t kAccountSynchronised = 0x20;

struct AccountRecord {
    char name[kNameSize];
    std::uint32_t syncKey;
    LedgerDate creationDate;
    std::uint32_t currencyIndex;
    std::uint32_t entryCurrencyIndex;
    std::uint32_t defaultModeKey;
    Amount initialBalance;
    // Net sums in the account's own currency: Fold converts each operation, then adds income and
    // subtracts expenses. The 13 floats take 52 bytes from offset 48, so changing kArchiveSlots
    // would move optionFlags and break the file layout.
    Amount monthArchive[kArchiveSlots];
    std::uint32_t optionFlags;
    Amount alertLimit;
};

// ModeRecord::debitDay
inline constexpr std::uint16_t kNoDeferredDebit = 0;
inline constexpr std::uint16_t kDebitLastDay = 31;

struct ModeRecord {
    char name[kNameSize];
    std::int32_t chequeCounter; // negative: no cheque numbering
    std::uint16_t debitDay;
    std::uint16_t debitDelayDays;
};

// TypeRecord::budgetPeriodDays
inline constexpr std::uint32_t kBudgetNone = 0;
inline constexpr std::uint32_t kBudgetDay = 1;
inline constexpr std::uint32_t kBudgetWeek = 7;
// The month-based values are multiples of 31, such as 186 for six months, but the year is 365 and
// not 372. Dividing by 31 therefore does not give the number of months for every value.
inline constexpr std::uint32_t kBudgetMonth = 31;
inline constexpr std::uint32_t kBudgetTwoMonths = 62;
inline constexpr std::uint32_t kBudgetThreeMonths = 93;
inline constexpr std::uint32_t kBudgetFourMonths = 124;
inline constexpr std::uint32_t kBudgetSixMonths = 186;
inline constexpr std::uint32_t kBudgetYear = 365;

// Tables C and D share one layout.
struct TypeRecord {
    char name[kNameSize];
    Amount budget;
    std::uint32_t budgetCurrencyIndex;
    std::uint32_t budgetPeriodDays;
    Amount monthFactor[12];
};
using ExpenseTypeRecord = TypeRecord;
using IncomeTypeRecord = TypeRecord;

// The two 16-bit fields together fill four bytes, which puts name at offset 4 and perEuro, after
// 24 bytes of name, at 28.
struct CurrencyRecord {
    std::uint16_t isoNumber;
    std::uint16_t euroFixed;
    char name[kNameSize];
    Amount perEuro;
};

struct BankFeeRecord {
    std::uint32_t accountKey;
    std::uint32_t modeKey;
    Amount fixedFee;
    Amount fee1;
    Amount fee2;
    Amount limit1;
    Amount limit2;
};

// ImportProfileRecord::fileType
inline constexpr std::uint8_t kFileTypeQif = 0;
inline constexpr std::uint8_t kFileTypeOfx = 1;
inline constexpr std::uint8_t kFileTypeCsv = 2;
inline constexpr std::uint8_t kFileTypeTsv = 3;
inline constexpr std::uint8_t kFileTypeOwnCsv = 4;

struct ImportProfileRecord {
    std::uint32_t accountKey;
    LedgerDate fromDate;
    LedgerDate toDate;
    std::uint8_t columnRoles[8];
    // The four single-byte fields from here fill offsets 20 to 23, so lastImportTime falls on 24
    // without padding.
    std::uint8_t fileType;
    std::uint8_t fileDateOrder;
    std::uint8_t separator;
    std::uint8_t scope;
    LedgerDate lastImportTime;
};

inline constexpr std::uint32_t kSettingsFormatMark = 1;
inline constexpr std::uint32_t kSecurityLockOn = 0x01;

struct SettingsRecord {
    std::uint32_t formatMark;
    // MonthRollOver compares the calendar month of this time with the current one. The new value
    // is written inside the rolled ledger itself, so the same months cannot be rolled over twice.
    LedgerDate lastStartTime;
    // Limits what the roll-over may fold: the cutoff is the earlier of the history window's start
    // and the first day of this time's month. Operations dated on or after the cutoff stay as
    // records.
    LedgerDate lastArchiveTime;
    std::uint32_t reserved1;
    std::uint32_t reserved2;
    std::uint32_t displayCurrencyIndex;
    // Holds offsets 24 to 51, so that historyMonths stays at 52. Reserved bytes may be given a
    // use, but their total size must not change.
    std::uint8_t reserved3[28];
    std::uint8_t historyMonths;
    std::uint8_t reserved4[3];
    std::uint32_t securityFlags;
    std::uint8_t exportFormat;
    std::uint8_t qifDateOrder;
    std::uint8_t reserved5[2];
};

// OperationRecord::flags
inline constexpr std::uint8_t kOpEffective = 0x01;
// Fold skips operations with this bit, however old they are, so they are not archived or removed
// by the roll-over.
inline constexpr std::uint8_t kOpRepetitive = 0x02;
inline constexpr std::uint8_t kOpMarked = 0x04;
// Carries the direction of the money. Fold adds the amount when the bit is set and subtracts it
// otherwise, so code that sums operations must look here and not only at the amount.
inline constexpr std::uint8_t kOpIncome = 0x08;
// The recap by mode puts such an operation in the row with key 0, whatever its modeKey says.
inline constexpr std::uint8_t kOpTransfer = 0x10;
inline constexpr std::uint8_t kOpBeamed = 0x20;
inline constexpr std::uint8_t kOpSent = 0x40;
// Takes the last free bit of the 8-bit flags field.
inline constexpr std::uint8_t kOpReconciled = 0x80;

// OperationRecord::repeatRule
inline constexpr std::uint32_t kPeriodMask = 0x0F;
inline constexpr std::uint32_t kPeriodMonth = 0;
inline constexpr std::uint32_t kPeriodTwoMonths = 1;
inline constexpr std::uint32_t kPeriodThreeMonths = 2;
inline constexpr std::uint32_t kPeriodFourMonths = 3;
inline constexpr std::uint32_t kPeriodSixMonths = 4;
inline constexpr std::uint32_t kPeriodYear = 5;
inline constexpr std::uint32_t kPeriodDay = 6;
inline constexpr std::uint32_t kPeriodWeek = 7;
inline constexpr std::uint32_t kPeriodNoNextDate = 8; // 8..15
inline constexpr std::uint32_t kRepeatIndefinitely = 0x10;

struct OperationRecord {
    std::uint32_t accountKey;
    // Expressed in the currency of currencyIndex; sums over several operations multiply it by a
    // conversion factor first.
    Amount amount;
    std::uint32_t currencyIndex;
    std::uint32_t modeKey;
    std::uint32_t typeKey;
    LedgerDate date;
    std::uint32_t twinKey;
    std::uint32_t seriesKey;
    std::int32_t repeatsLeft;
    LedgerDate firstDate;
    std::int32_t repeatAnchor;
    std::uint8_t flags;
    // Fills offsets 45 to 47, so that repeatRule is aligned at 48.
    std::uint8_t padding[3];
    std::uint32_t repeatRule;
    char memo[kMemoSize];
};

// The layouts are the file format.
static_assert(sizeof(AccountRecord) == 108 && offsetof(AccountRecord, monthArchive) == 48 &&
              offsetof(AccountRecord, optionFlags) == 100 &&
              offsetof(AccountRecord, alertLimit) == 104);
static_assert(sizeof(ModeRecord) == 32 && offsetof(ModeRecord, debitDay) == 28 &&
              offsetof(ModeRecord, debitDelayDays) == 30);
static_assert(sizeof(TypeRecord) == 84 && offsetof(TypeRecord, budgetPeriodDays) == 32 &&
              offsetof(TypeRecord, monthFactor) == 36);
static_assert(sizeof(CurrencyRecord) == 32 && offsetof(CurrencyRecord, name) == 4 &&
              offsetof(CurrencyRecord, perEuro) == 28);
static_assert(sizeof(BankFeeRecord) == 28 && offsetof(BankFeeRecord, limit2) == 24);
static_assert(sizeof(ImportProfileRecord) == 28 &&
              offsetof(ImportProfileRecord, columnRoles) == 12 &&
              offsetof(ImportProfileRecord, fileType) == 20 &&
              offsetof(ImportProfileRecord, scope) == 23 &&
              offsetof(ImportProfileRecord, lastImportTime) == 24);
static_assert(sizeof(SettingsRecord) == 64 &&
              offsetof(SettingsRecord, displayCurrencyIndex) == 20 &&
              offsetof(SettingsRecord, historyMonths) == 52 &&
              offsetof(SettingsRecord, securityFlags) == 56 &&
              offsetof(SettingsRecord, exportFormat) == 60 &&
              offsetof(SettingsRecord, qifDateOrder) == 61);
// The memo's 60 bytes from offset 52 end exactly at 112, so the record has no tail padding.
static_assert(sizeof(OperationRecord) == 112 && offsetof(OperationRecord, repeatAnchor) == 40 &&
              offsetof(OperationRecord, flags) == 44 &&
              offsetof(OperationRecord, repeatRule) == 48 && offsetof(OperationRecord, memo) == 52);

} // namespace tb
