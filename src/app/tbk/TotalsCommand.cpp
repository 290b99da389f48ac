// tbk totals: the entries of the Totals screen, in text or JSON.
#include "app/tbk/TotalsCommand.h"

#include <nlohmann/json.hpp>

#include "app/tbk/ReviewOptions.h"
#include "ledger/Totals.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

using json = nlohmann::ordered_json;

// Prints the totals of each account and of all accounts together, as tab-separated text or as
// JSON. The constructor ties the options to the object's members, the parser fills them, and Run
// reads them once the caller has opened the ledger. Run computes the entries once for either form
// and relies on the entry for all accounts being the last.
constexpr int kAllAccountsText = 32996;

json EntryJson(const TotalsEntry& entry) {
    json line{{"account", entry.name},
              {"remained", entry.remained},
              {"income", entry.income},
              {"spent", entry.spent},
              {"thus", entry.Thus()},
              {"balance", entry.Balance()},
              {"share", SpentShareText(entry.spent, entry.Thus())}};
    // The entry for all accounts has no such member; the text form leaves its column blank.
    if (!entry.IsAllAccounts())
        line["included"] = entry.Included();
    return line;
}

} // namespace

// CLI11 keeps references to file and to these members, so the object must stay where it is until
// parsing is over.
TotalsCommand::TotalsCommand(CLI::App& cli, std::string& file) {
    command_ =
        cli.add_subcommand("totals", "the month so far of every account, as Totals shows it");
    command_->add_option("FILE", file, "the ledger")->required();
    command_->add_flag("--reconciled", reconciledOnly_,
                       "count only reconciled operations in the month's income and spent");
    command_->add_option("--currency", currency_, "ISO code (default: the display currency)");
    command_->add_flag("--json", asJson_, "JSON output");
}

int TotalsCommand::Run(CTallyApp& app, std::ostream& out, std::ostream& err) const {
    const std::optional<std::uint32_t> currency = CurrencyOption(app, currency_, err);
    if (!currency)
        return 2;
    const std::vector<TotalsEntry> entries =
        ComputeTotals(app.tables(), app.Terms(), app.Now(), *currency, reconciledOnly_,
                      LoadString(kAllAccountsText));
    const Amount grandTotal = GrandTotal(entries);
    if (asJson_) {
        json accounts = json::array();
        // Stops before the last entry, which goes under "all": with 4 entries, indexes 0 to 2 are
        // accounts. At least one entry is needed, since back() is read below.
        for (std::size_t at = 0; at + 1 < entries.size(); ++at)
            accounts.push_back(EntryJson(entries[at]));
        const json totals{{"currency", CurrencyCode(app, *currency)},
                          {"accounts", accounts},
                          {"all", EntryJson(entries.back())},
                          {"grandTotal", grandTotal}};
        out << totals.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
        return 0;
    }
    out << "account\tremained\tincome\tthus\tspent\tshare\tbalance\tincluded\n";
    for (const TotalsEntry& entry : entries) {
        // The columns must follow the header line, where thus comes before spent; the JSON has
        // them the other way round and keeps amounts as plain numbers.
        out << entry.name << "\t" << app.FormatAmount(entry.remained) << "\t"
            << app.FormatAmount(entry.income) << "\t" << app.FormatAmount(entry.Thus()) << "\t"
            << app.FormatAmount(entry.spent) << "\t" << SpentShareText(entry.spent, entry.Thus())
            << "\t" << app.FormatAmount(entry.Balance()) << "\t"
            << (entry.IsAllAccounts() ? ""
                : entry.Included()    ? "yes"
                                      : "no")
            << "\n";
    }
    out << "grand total\t" << app.FormatAmount(grandTotal) << " " << CurrencyCode(app, *currency)
        << "\n";
    return 0;
}

} // namespace tb
