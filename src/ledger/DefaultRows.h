// The rows a new ledger starts with: modes, currencies, expense and income types, settings.
#pragma once

#include <array>
#include <vector>

#include "ledger/Records.h"

namespace tb {

struct DefaultMode {
    int nameId;
    std::int32_t chequeCounter;
};

// In insertion order; each table is sorted by name afterwards.
const std::array<DefaultMode, 4>& DefaultModes();
const std::array<int, 16>& DefaultExpenseTypeNameIds();
const std::array<int, 6>& DefaultIncomeTypeNameIds();
// The 24 rows of table F, row = currency index.
const std::array<CurrencyRecord, kCurrencyCount>& DefaultCurrencies();
SettingsRecord DefaultSettings(LedgerDate now);

inline constexpr std::uint32_t kDefaultDisplayCurrency = 1;
inline constexpr std::uint8_t kDefaultHistoryMonths = 3;

} // namespace tb
