// tbk chart: the chart's slots, budgets and evolution series for a period given on the command
// line, from the same figures the chart screen draws.
#include "app/tbk/ChartCommand.h"

#include <nlohmann/json.hpp>

#include "ledger/ChartFigures.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/Totals.h"
#include "platform/Calendar.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

using json = nlohmann::ordered_json;

// An absent value becomes null, so the key is still present in the output.
json OptionalNumber(const std::optional<Amount>& value) {
    return value ? json(*value) : json(nullptr);
}

// The day of a point, as the command line writes dates.
std::string DayText(LedgerDate date) {
    // The text is cut to the 10 characters of YYYY-MM-DD, which drops a time of day if one
    // follows. It is copied into a string before the local buffer goes away.
    char buffer[24];
    return std::string(FormatIsoDate(date, buffer)).substr(0, std::string("YYYY-MM-DD").size());
}

} // namespace

// CLI11 keeps references to the variables bound here and fills them during parsing. The caller's
// file string and this object must therefore stay alive, and at the same address, until parsing is
// done.
ChartCommand::ChartCommand(CLI::App& cli, std::string& file) {
    command_ = cli.add_subcommand(
        "chart", "the chart of a period's types: shares, budgets and evolution point by point");
    command_->add_option("FILE", file, "the ledger")->required();
    command_->add_option("--from", period_.from, "the first day (YYYY-MM-DD)")->required();
    command_->add_option("--to", period_.to, "the last day (YYYY-MM-DD)")->required();
    command_->add_option("--account", period_.account,
                         "one account by name (default: all accounts)");
    command_->add_flag("--income", period_.income, "chart the income (default: the expenses)");
    command_->add_flag("--reconciled", period_.reconciledOnly, "count only reconciled operations");
    command_->add_option("--currency", period_.currency,
                         "ISO code (default: the display currency)");
    command_->add_flag("--json", asJson_, "JSON output, with the evolution series");
}

int ChartCommand::Run(CTallyApp& app, std::ostream& out, std::ostream& err) const {
    int status = 0;
    // When there is no query, PeriodQuery has set the status to return; it is also given err for
    // its message.
    std::optional<RecapQuery> period = PeriodQuery(app, period_, err, status);
    if (!period)
        return status;
    RecapQuery query = *period;
    // The sums are computed with the bounds as PeriodQuery gave them. The cut to whole days comes
    // afterwards and affects only the evolution and the budgets, so moving it up could change the
    // totals.
    const Recap recap = ComputeRecap(app.tables(), app.Terms(), app.Now(), query, app.regional(),
                                     LoadString(kTransferText));
    const std::vector<ChartSlot> slots = ChartSlots(recap.rows, LoadString(kOtherText));
    // The chart counts whole days.
    query.start = StartOfDay(query.start);
    query.end = StartOfDay(query.end);
    const std::vector<EvolutionSeries> series =
        BuildEvolution(app.tables(), app.Terms(), query, slots);
    std::vector<std::optional<Amount>> budgets;
    // Each slot adds exactly one entry, empty or not, because the output below matches budgets to
    // slots by position.
    for (const ChartSlot& slot : slots) {
        TypeRecord type{};
        // The tests must stay in this order: key 0 is not looked up, and HasBudget may look at the
        // record only once ReadKey has filled it.
        if (slot.key == 0 || !app.tables().types(query.income).ReadKey(slot.key, type) ||
            !HasBudget(type)) {
            budgets.emplace_back();
            continue;
        }
        // The budget is converted from the type's own currency to the one displayed, so that it
        // can be compared with the slot's sum.
        budgets.emplace_back(PeriodBudget(
            type, app.ConversionFactor(type.budgetCurrencyIndex, query.displayCurrency),
            query.start, query.end));
    }
    const std::string currency = CurrencyCode(app, query.displayCurrency);
    if (!asJson_) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const std::optional<int> share = SharePercent(slots[i].sum, recap.total);
            // The fields are separated by tabs: name, amount and share, then a fourth field only
            // for a slot with a budget. The evolution appears only in the JSON output.
            out << slots[i].name << "\t" << app.FormatAmount(slots[i].sum) << "\t"
                << RecapShareText(share);
            if (budgets[i])
                out << "\tbudget " << app.FormatAmount(*budgets[i]);
            out << "\n";
        }
        out << "total\t" << app.FormatAmount(recap.total) << " " << currency << "\n";
        return 0;
    }
    json rows = json::array();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        json points = json::array();
        // There may be fewer series than slots; a slot without one gets an empty array.
        if (i < series.size())
            for (const EvolutionPoint& point : series[i])
                points.push_back({{"date", DayText(point.date)},
                                  {"value", point.value},
                                  {"budget", point.budget}});
        const std::optional<int> share = SharePercent(slots[i].sum, recap.total);
        // ordered_json keeps the keys in the order written here. Sums and budgets go out as plain
        // numbers, not through FormatAmount as in the text output.
        rows.push_back({{"key", slots[i].key},
                        {"name", slots[i].name},
                        {"sum", slots[i].sum},
                        {"share", share ? json(*share) : json(nullptr)},
                        {"budget", OptionalNumber(budgets[i])},
                        {"evolution", points}});
    }
    const json result{{"currency", currency}, {"total", recap.total}, {"slots", rows}};
    // Text is written as UTF-8 without escaping. With the replace handler, an invalid byte in a
    // name becomes the replacement character, where the default handler would throw and lose the
    // whole output.
    out << result.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
    return 0;
}

} // namespace tb
