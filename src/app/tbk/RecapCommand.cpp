// tbk recap: the rows of the Recap screen for a period given on the command line.
#include "app/tbk/RecapCommand.h"

#include <nlohmann/json.hpp>

#include "app/tbk/ReviewOptions.h"
#include "ledger/Recap.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

using json = nlohmann::ordered_json;

// Id of the text printed in place of rows when the recap is empty. JSON output does not use it and
// shows an empty rows list.
constexpr int kNoOperationText = 33004;

} // namespace

RecapCommand::RecapCommand(CLI::App& cli, std::string& file) {
    command_ = cli.add_subcommand(
        "recap", "a period's expenses or income by type or mode, as the Recap screen shows them");
    command_->add_option("FILE", file, "the ledger")->required();
    command_->add_option("--from", period_.from, "the first day (YYYY-MM-DD)")->required();
    command_->add_option("--to", period_.to, "the last day (YYYY-MM-DD)")->required();
    command_->add_option("--account", period_.account,
                         "one account by name (default: all accounts)");
    command_->add_flag("--income", period_.income, "analyse the income (default: the expenses)");
    command_->add_flag("--reconciled", period_.reconciledOnly, "count only reconciled operations");
    // With the values limited to these two, Run tests only for "mode" and takes anything else as
    // type.
    command_->add_option("--by", by_, "type or mode")->check(CLI::IsMember({"type", "mode"}));
    command_->add_option("--type", type_, "list the occurrences of this type");
    command_->add_option("--currency", period_.currency,
                         "ISO code (default: the display currency)");
    command_->add_flag("--json", asJson_, "JSON output");
}

// Returns 2 when --type is combined with --by mode, 1 when the type is unknown, and the status
// from PeriodQuery when the period options give no query.
int RecapCommand::Run(CTallyApp& app, std::ostream& out, std::ostream& err) const {
    int status = 0;
    // PeriodQuery receives err and status, so when it yields no query there is nothing left to do
    // but return that status.
    std::optional<RecapQuery> period = PeriodQuery(app, period_, err, status);
    if (!period)
        return status;
    RecapQuery query = *period;
    query.byMode = by_ == "mode";
    if (!type_.empty()) {
        if (query.byMode) {
            err << "tbk: --type lists a type's operations; it does not go with --by mode\n";
            return 2;
        }
        // Expense and income types are in separate tables, and query.income picks one. A name
        // found only among the income types is therefore reported as unknown unless --income is
        // given. Position 0 means not found.
        const unsigned index = app.tables().types(query.income).FindByName(type_);
        if (index == 0) {
            err << "tbk: the ledger has no " << (query.income ? "income" : "expense") << " type "
                << type_ << "\n";
            return 1;
        }
        // The filter holds the type's key, not its position, and the key must be read from the
        // same table the name was found in.
        query.typeFilter = app.tables().types(query.income).KeyAt(index);
    }
    const Recap recap = ComputeRecap(app.tables(), app.Terms(), app.Now(), query, app.regional(),
                                     LoadString(kTransferText));
    // The share of a row and the balance are optional. JSON keeps their fields and writes null, so
    // scripts find the same keys every time; the text output drops the balance line.
    if (asJson_) {
        json rows = json::array();
        for (const RecapRow& row : recap.rows)
            rows.push_back({{"key", row.key},
                            {"text", row.text},
                            {"sum", row.sum},
                            {"share", row.share ? json(*row.share) : json(nullptr)}});
        const json result{{"currency", CurrencyCode(app, query.displayCurrency)},
                          {"total", recap.total},
                          {"balance", recap.balance ? json(*recap.balance) : json(nullptr)},
                          {"rows", rows}};
        // The replace handler substitutes invalid UTF-8 in a row's text, where the default one
        // would throw and lose the whole output.
        out << result.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
        return 0;
    }
    for (const RecapRow& row : recap.rows)
        out << row.text << "\t" << app.FormatAmount(row.sum) << "\t" << RecapShareText(row.share)
            << "\n";
    // The total line below still follows this message, so even an empty recap ends with its total
    // and currency.
    if (recap.rows.empty())
        out << LoadString(kNoOperationText) << "\n";
    out << "total\t" << app.FormatAmount(recap.total) << " "
        << CurrencyCode(app, query.displayCurrency) << "\n";
    if (recap.balance)
        out << "balance\t" << app.FormatAmount(*recap.balance) << "\n";
    return 0;
}

} // namespace tb
