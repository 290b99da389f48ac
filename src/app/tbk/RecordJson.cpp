// JSON views of the nine ledger records: names and memos as text, amounts as numbers, dates as
// ISO local date-times with their raw seconds.
#include "app/tbk/RecordJson.h"

#include <cstring>

#include "ledger/RecordText.h"

namespace tb {

using json = nlohmann::ordered_json;

// The buffer is local, which works because the JSON value copies the text before the function
// returns. The raw seconds stand beside the text so that the stored value can be compared exactly.
json DateJson(LedgerDate date) {
    char buffer[24];
    return json{{"iso", FormatIsoDate(date, buffer)}, {"seconds", date}};
}

namespace {

// Copies the bytes into a local record instead of casting the pointer, since the source may not be
// aligned for Record. It reads sizeof(Record) bytes unchecked, so the caller must supply at least
// that many, and Record must be trivially copyable.
template <typename Record> Record As(const void* bytes) {
    Record record;
    std::memcpy(&record, bytes, sizeof record);
    return record;
}

// N is deduced from the field's own type, so every element is listed, unused ones included, and
// the list follows if the array's size changes. A pointer would not match this signature.
template <typename T, std::size_t N> json Array(const T (&values)[N]) {
    json array = json::array();
    for (const T& v : values)
        array.push_back(v);
    return array;
}

// ordered_json keeps the fields in the order written here, so moving a line changes the output.
// This holds for the other views below as well.
json Account(const AccountRecord& r) {
    return json{{"name", LoadText(r.name)},
                {"syncKey", r.syncKey},
                {"creationDate", DateJson(r.creationDate)},
                {"currencyIndex", r.currencyIndex},
                {"entryCurrencyIndex", r.entryCurrencyIndex},
                {"defaultModeKey", r.defaultModeKey},
                {"initialBalance", r.initialBalance},
                {"monthArchive", Array(r.monthArchive)},
                {"optionFlags", r.optionFlags},
                {"alertLimit", r.alertLimit}};
}

json Mode(const ModeRecord& r) {
    return json{{"name", LoadText(r.name)},
                {"chequeCounter", r.chequeCounter},
                {"debitDay", r.debitDay},
                {"debitDelayDays", r.debitDelayDays}};
}

// Serves the expense and the income table, which share one record layout. Nothing in the result
// tells which of the two the row came from; that is known only from the table name given to
// RecordJson.
json Type(const TypeRecord& r) {
    return json{{"name", LoadText(r.name)},
                {"budget", r.budget},
                {"budgetCurrencyIndex", r.budgetCurrencyIndex},
                {"budgetPeriodDays", r.budgetPeriodDays},
                {"monthFactor", Array(r.monthFactor)}};
}

json Currency(const CurrencyRecord& r) {
    return json{{"isoNumber", r.isoNumber},
                {"euroFixed", r.euroFixed},
                {"name", LoadText(r.name)},
                {"perEuro", r.perEuro}};
}

// The account and the mode appear as keys, not names, so a reader has to match them against rows
// of the other tables.
json BankFee(const BankFeeRecord& r) {
    return json{{"accountKey", r.accountKey},
                {"modeKey", r.modeKey},
                {"fixedFee", r.fixedFee},
                {"fee1", r.fee1},
                {"fee2", r.fee2},
                {"limit1", r.limit1},
                {"limit2", r.limit2}};
}

// File type, date order, separator and scope are written as their stored codes, not as the words
// read-bank accepts for them. The three dates go through DateJson and so become objects with two
// fields each.
json ImportProfile(const ImportProfileRecord& r) {
    return json{{"accountKey", r.accountKey},
                {"fromDate", DateJson(r.fromDate)},
                {"toDate", DateJson(r.toDate)},
                {"columnRoles", Array(r.columnRoles)},
                {"fileType", r.fileType},
                {"fileDateOrder", r.fileDateOrder},
                {"separator", r.separator},
                {"scope", r.scope},
                {"lastImportTime", DateJson(r.lastImportTime)}};
}

json Settings(const SettingsRecord& r) {
    return json{{"formatMark", r.formatMark},
                {"lastStartTime", DateJson(r.lastStartTime)},
                {"lastArchiveTime", DateJson(r.lastArchiveTime)},
                {"displayCurrencyIndex", r.displayCurrencyIndex},
                {"historyMonths", r.historyMonths},
                {"securityFlags", r.securityFlags},
                {"exportFormat", r.exportFormat},
                {"qifDateOrder", r.qifDateOrder}};
}

// The flags are written as one number without being split into named bits. A reader who wants the
// direction of the amount has to test the kOpIncome bit, as StagedJson does for staged rows.
json Operation(const OperationRecord& r) {
    return json{{"accountKey", r.accountKey},
                {"amount", r.amount},
                {"currencyIndex", r.currencyIndex},
                {"modeKey", r.modeKey},
                {"typeKey", r.typeKey},
                {"date", DateJson(r.date)},
                {"twinKey", r.twinKey},
                {"seriesKey", r.seriesKey},
                {"repeatsLeft", r.repeatsLeft},
                {"firstDate", DateJson(r.firstDate)},
                {"repeatAnchor", r.repeatAnchor},
                {"flags", r.flags},
                {"repeatRule", r.repeatRule},
                {"memo", LoadText(r.memo)}};
}

} // namespace

// Gives the number of bytes RecordJson will read for the same table, so a caller can size its
// buffer or check a row first. Names are compared exactly, and 0 means that the table is unknown.
// The tables listed here and in RecordJson must stay the same: one added only here would have a
// size but come out as an empty object.
std::size_t RecordSize(const std::string& table) {
    if (table == TableName(kAccountTable))
        return sizeof(AccountRecord);
    if (table == TableName(kModeTable))
        return sizeof(ModeRecord);
    if (table == TableName(kCurrencyTable))
        return sizeof(CurrencyRecord);
    // Both type tables map to one record, so nine tables are covered by eight sizes.
    if (table == TableName(kExpenseTypeTable) || table == TableName(kIncomeTypeTable))
        return sizeof(TypeRecord);
    if (table == TableName(kBankFeeTable))
        return sizeof(BankFeeRecord);
    if (table == TableName(kImportProfileTable))
        return sizeof(ImportProfileRecord);
    if (table == TableName(kSettingsTable))
        return sizeof(SettingsRecord);
    if (table == TableName(kOperationTable))
        return sizeof(OperationRecord);
    return 0;
}

// The table name alone decides how the bytes are read; nothing in them is checked against it. The
// caller must pass at least RecordSize(table) bytes, as As copies a whole record. The result holds
// values of its own and does not refer to bytes afterwards.
json RecordJson(const std::string& table, const void* bytes) {
    if (table == TableName(kAccountTable))
        return Account(As<AccountRecord>(bytes));
    if (table == TableName(kModeTable))
        return Mode(As<ModeRecord>(bytes));
    if (table == TableName(kExpenseTypeTable) || table == TableName(kIncomeTypeTable))
        return Type(As<TypeRecord>(bytes));
    if (table == TableName(kCurrencyTable))
        return Currency(As<CurrencyRecord>(bytes));
    if (table == TableName(kBankFeeTable))
        return BankFee(As<BankFeeRecord>(bytes));
    if (table == TableName(kImportProfileTable))
        return ImportProfile(As<ImportProfileRecord>(bytes));
    if (table == TableName(kSettingsTable))
        return Settings(As<SettingsRecord>(bytes));
    if (table == TableName(kOperationTable))
        return Operation(As<OperationRecord>(bytes));
    // An unknown table gives an empty object without touching bytes, the counterpart of the 0 from
    // RecordSize.
    return json::object();
}

} // namespace tb
