// Default rows of a new ledger; names are string ids so they follow the resource language.
#include "ledger/DefaultRows.h"

#include <cstring>

namespace tb {

namespace {

// The record starts zeroed, so fields not set here are 0.
CurrencyRecord Currency(std::uint16_t iso, std::uint16_t euroFixed, const char* name,
                        Amount perEuro) {
    CurrencyRecord record{};
    record.isoNumber = iso;
    record.euroFixed = euroFixed;
    // At most one byte less than the field is copied, so the last byte stays 0 and a longer name
    // is cut but still terminated.
    std::strncpy(record.name, name, sizeof record.name - 1);
    // The rate is units of the currency for one euro: at 6.55957, 100 euros are 655.957 francs.
    record.perEuro = perEuro;
    return record;
}

} // namespace

// Each pair is a name id and the starting cheque counter, with -1 for the modes other than Cheque.
// The array is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::array<DefaultMode, 4>& DefaultModes() {
    // "Credit Card", "Cheque" (numbers cheques from 0), "Cash", "Transfer".
    static const std::array<DefaultMode, 4> modes{
        {{33065, -1}, {33042, 0}, {33066, -1}, {33067, -1}}};
    return modes;
}

// The ids do not form one run (32885 and 33070 stand apart), so they must be listed one by one.
// The size is part of the type here and in the header: a list shorter than it would compile and
// leave ids of 0 at the end.
const std::array<int, 16>& DefaultExpenseTypeNameIds() {
    // Car, Gift, Cigarettes, Communication, Grocery, Taxes, Computer, Books, Leisure, House,
    // Motorcycle, Restaurant, Outing, Banking fees, Transports, Clothes.
    static const std::array<int, 16> ids{33045, 33046, 33047, 33048, 33049, 33050, 33051, 33052,
                                         33053, 33054, 33055, 33056, 33057, 32885, 33058, 33070};
    return ids;
}

const std::array<int, 6>& DefaultIncomeTypeNameIds() {
    // Other, Authoring Rights, Bills, Rent, Salary, Stock Options.
    static const std::array<int, 6> ids{33059, 33060, 33061, 33062, 33063, 33064};
    return ids;
}

// A row's position is its currency index, and records refer to currencies by that index, so moving
// a row or inserting one in the middle would change what an index means. Too few rows would
// compile and leave blank currencies with a rate of 0.
const std::array<CurrencyRecord, kCurrencyCount>& DefaultCurrencies() {
    static const std::array<CurrencyRecord, kCurrencyCount> rows{
        Currency(978, 1, "Euro(EUR)", 1.0f),
        Currency(840, 0, "Dollar(USD)", 1.1343f),
        Currency(124, 0, "Dollar(CAD)", 1.4f),
        Currency(36, 0, "Dollar(AUD)", 1.74f),
        Currency(344, 0, "Dollar(HKD)", 8.8465f),
        Currency(702, 0, "Dollar(SGD)", 1.9933f),
        Currency(826, 0, "British Pound(GBP)", 0.708f),
        Currency(372, 1, "Livre(IEP)", 0.787564f),
        Currency(250, 1, "Franc(FRF)", 6.55957f),
        Currency(756, 0, "Franc(CHF)", 1.5419f),
        Currency(56, 1, "Franc(BEF)", 40.3399f),
        Currency(442, 1, "Franc(LUF)", 40.3399f),
        Currency(276, 1, "Mark(DEM)", 1.95583f),
        Currency(246, 0, "Mark(FIM)", 5.9457f),
        Currency(380, 1, "Lira(ITL)", 1936.27f),
        Currency(724, 1, "Peseta(ESP)", 166.386f),
        Currency(620, 1, "Escudo(PTE)", 200.482f),
        Currency(300, 1, "Drachme(GRD)", 340.75f),
        Currency(528, 1, "Florin(NLG)", 2.20371f),
        Currency(348, 0, "Forint(HUF)", 266.3109f),
        Currency(40, 1, "Shilling(ATS)", 13.7603f),
        Currency(392, 0, "Yen(JPY)", 135.1518f),
        Currency(578, 0, "Krone(NOK)", 8.39957f),
        Currency(952, 0, "CFA Franc(XOF)", 655.0f),
    };
    return rows;
}

// The caller passes the instant, so both times are exactly equal in a new ledger. Settings not
// named here start at zero.
SettingsRecord DefaultSettings(LedgerDate now) {
    SettingsRecord settings{};
    settings.formatMark = kSettingsFormatMark;
    settings.lastStartTime = now;
    settings.lastArchiveTime = now;
    settings.displayCurrencyIndex = kDefaultDisplayCurrency;
    settings.historyMonths = kDefaultHistoryMonths;
    return settings;
}

} // namespace tb
