// tbk history: opens the ledger for reading, finds the account and currency by name and code,
// and prints the month-end balances newest first, in text or JSON.
#include "app/tbk/HistoryCommand.h"

#include <nlohmann/json.hpp>

#include "app/tbk/ToolFolders.h"
#include "ledger/CTallyApp.h"
#include "ledger/CurrencyCodes.h"
#include "ledger/MonthHistory.h"
#include "ledger/RecordText.h"
#include "platform/Platform.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

using json = nlohmann::ordered_json;

// The index of the currency with this ISO code (ignoring case); nothing when none has it.
std::optional<std::uint32_t> CurrencyOfCode(const CTallyApp& app, const std::string& code) {
    // The first match wins: later rows with the same code are still visited but skipped by the
    // test on found. ForEach numbers rows from 1 while a currency index counts from 0, so row 3 is
    // returned as index 2.
    std::optional<std::uint32_t> found;
    app.tables().currencies.ForEach([&](unsigned index, std::uint32_t, const CurrencyRecord& row) {
        if (!found && CompareNoCase(IsoCurrencyCode(row.isoNumber), code) == 0)
            found = index - 1;
    });
    return found;
}

// Takes a zero-based currency index and adds 1 to reach its table row, the reverse of
// CurrencyOfCode. A row that cannot be read gives an empty code, and the caller prints the
// balances without one.
std::string CodeOf(const CTallyApp& app, std::uint32_t currency) {
    CurrencyRecord row{};
    if (!app.tables().currencies.Read(currency + 1, row))
        return {};
    return IsoCurrencyCode(row.isoNumber);
}

} // namespace

HistoryCommand::HistoryCommand(CLI::App& cli) {
    command_ = cli.add_subcommand("history", "one account's month-end balances over the past year");
    command_->add_option("FILE", file_)->required();
    command_->add_option("--account", account_, "the account's name")->required();
    command_->add_option("--currency", currency_,
                         "ISO code of the currency shown (default: the display currency)");
    command_->add_flag("--json", asJson_, "JSON output");
}

int HistoryCommand::Run(const std::string& root, std::optional<LedgerDate> now, std::ostream& out,
                        std::ostream& err) const {
    // Declared before app, so it is destroyed after it; app is built on this platform.
    SystemPlatform system(ToolFolders(root), now);
    CTallyApp app(system.platform());
    if (!app.OpenLedgerForReading(file_)) {
        err << FileErrorMessage(app.LastFileError(), false) << "\n";
        return 1;
    }
    // Table positions start at 1, which leaves 0 free to mean that no account has this name.
    const unsigned accountIndex = app.FindByName(kAccountTable, account_);
    if (accountIndex == 0) {
        err << "tbk: no account named " << account_ << "\n";
        return 1;
    }
    // Holds a zero-based index whichever way it is chosen, from the settings here or from
    // CurrencyOfCode below.
    std::uint32_t currency = app.settings().displayCurrencyIndex;
    if (!currency_.empty()) {
        const std::optional<std::uint32_t> chosen = CurrencyOfCode(app, currency_);
        if (!chosen) {
            err << "tbk: no currency with the code " << currency_ << "\n";
            return 1;
        }
        currency = *chosen;
    }
    // FindByName gives a position in the table, but GetAccount and ComputeMonthHistory take the
    // account's key, so the position is converted once here.
    const std::uint32_t accountKey = app.tables().accounts.KeyAt(accountIndex);
    AccountRecord account{};
    (void)app.GetAccount(accountKey, account);
    // The clock is read once and the same value goes to ComputeMonthHistory and HistoryRowMonth.
    // Two readings on either side of a month's end could put each balance beside the wrong month.
    const LedgerDate today = app.Now();
    const MonthHistory history = ComputeMonthHistory(app.tables(), app.Terms(), today, accountKey,
                                                     currency, app.settings().historyMonths);
    const std::string code = CodeOf(app, currency);

    json months = json::array();
    // The row number is both the index into balances and the argument that yields the month, so
    // the two must stay in step. Entries of balances from history.listed on are not read.
    for (int row = 0; row < history.listed; ++row) {
        const YearMonth month = HistoryRowMonth(today, row);
        const Amount balance = history.balances[static_cast<std::size_t>(row)];
        // The openable months are the leading rows: with history.openable at 3, rows 0 to 2 are
        // marked and row 3 is not.
        const bool openable = row < history.openable;
        if (asJson_) {
            months.push_back({{"year", month.year},
                              {"month", month.month},
                              {"balance", balance},
                              {"text", app.FormatAmount(balance)},
                              {"openable", openable}});
        } else {
            out << MonthName(month.month) << " " << month.year << "\t" << app.FormatAmount(balance)
                << " " << code << (openable ? "\topenable" : "") << "\n";
        }
    }
    // Text rows went out inside the loop, but the JSON is one document and can be printed only
    // when months is complete. The replace handler substitutes invalid UTF-8 in a name, where the
    // default handler would throw.
    if (asJson_)
        out << json{{"account", LoadText(account.name)}, {"currency", code}, {"months", months}}
                   .dump(2, ' ', false, json::error_handler_t::replace)
            << "\n";
    return 0;
}

} // namespace tb
