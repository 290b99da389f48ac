// tbk recap: the rows of the Recap screen for a period given on the command line.
#include "app/tbk/RecapCommand.h"

#include <nlohmann/json.hpp>

#include "app/tbk/ReviewOptions.h"
#include "ledger/Recap.h"
#include "platform/Calendar.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

using json = nlohmann::ordered_json;

constexpr int kNoOperationText = 33004;

std::optional<LedgerDate> DateArgument(const std::string& text, std::ostream& err) {
    std::optional<LedgerDate> date = ParseIsoDate(text.c_str());
    if (!date)
        err << "tbk: not a date: " << text << " (use YYYY-MM-DD)\n";
    return date;
}

} // namespace

RecapCommand::RecapCommand(CLI::App& cli, std::string& file) {
    command_ = cli.add_subcommand(
        "recap", "a period's expenses or income by type or mode, as the Recap screen shows them");
    command_->add_option("FILE", file, "the ledger")->required();
    command_->add_option("--from", from_, "the first day (YYYY-MM-DD)")->required();
    command_->add_option("--to", to_, "the last day (YYYY-MM-DD)")->required();
    command_->add_option("--account", account_, "one account by name (default: all accounts)");
    command_->add_flag("--income", income_, "analyse the income (default: the expenses)");
    command_->add_flag("--reconciled", reconciledOnly_, "count only reconciled operations");
    command_->add_option("--by", by_, "type or mode")->check(CLI::IsMember({"type", "mode"}));
    command_->add_option("--type", type_, "list the occurrences of this type");
    command_->add_option("--currency", currency_, "ISO code (default: the display currency)");
    command_->add_flag("--json", asJson_, "JSON output");
}

int RecapCommand::Run(CTallyApp& app, std::ostream& out, std::ostream& err) const {
    RecapQuery query;
    const std::optional<LedgerDate> from = DateArgument(from_, err);
    const std::optional<LedgerDate> to = DateArgument(to_, err);
    const std::optional<std::uint32_t> currency = CurrencyOption(app, currency_, err);
    if (!from || !to || !currency)
        return 2;
    if (*to < *from) {
        err << "tbk: the period ends before it starts\n";
        return 2;
    }
    query.start = *from;
    query.end = *to;
    query.displayCurrency = *currency;
    query.income = income_;
    query.reconciledOnly = reconciledOnly_;
    query.byMode = by_ == "mode";
    if (!account_.empty()) {
        const unsigned index = app.tables().accounts.FindByName(account_);
        if (index == 0) {
            err << "tbk: the ledger has no account " << account_ << "\n";
            return 1;
        }
        query.accountKey = app.tables().accounts.KeyAt(index);
    }
    if (!type_.empty()) {
        if (query.byMode) {
            err << "tbk: --type lists a type's operations; it does not go with --by mode\n";
            return 2;
        }
        const unsigned index = app.tables().types(income_).FindByName(type_);
        if (index == 0) {
            err << "tbk: the ledger has no " << (income_ ? "income" : "expense") << " type "
                << type_ << "\n";
            return 1;
        }
        query.typeFilter = app.tables().types(income_).KeyAt(index);
    }
    const Recap recap = ComputeRecap(app.tables(), app.Terms(), app.Now(), query, app.regional(),
                                     LoadString(kTransferText));
    if (asJson_) {
        json rows = json::array();
        for (const RecapRow& row : recap.rows)
            rows.push_back({{"key", row.key},
                            {"text", row.text},
                            {"sum", row.sum},
                            {"share", row.share ? json(*row.share) : json(nullptr)}});
        const json result{{"currency", CurrencyCode(app, *currency)},
                          {"total", recap.total},
                          {"balance", recap.balance ? json(*recap.balance) : json(nullptr)},
                          {"rows", rows}};
        out << result.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
        return 0;
    }
    for (const RecapRow& row : recap.rows)
        out << row.text << "\t" << app.FormatAmount(row.sum) << "\t" << RecapShareText(row.share)
            << "\n";
    if (recap.rows.empty())
        out << LoadString(kNoOperationText) << "\n";
    out << "total\t" << app.FormatAmount(recap.total) << " " << CurrencyCode(app, *currency)
        << "\n";
    if (recap.balance)
        out << "balance\t" << app.FormatAmount(*recap.balance) << "\n";
    return 0;
}

} // namespace tb
