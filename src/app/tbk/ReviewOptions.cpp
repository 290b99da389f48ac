// The currency option of tbk totals and tbk recap.
#include "app/tbk/ReviewOptions.h"

#include "ledger/CurrencyCodes.h"
#include "ledger/RecordText.h"
#include "platform/Calendar.h"

namespace tb {

// Turns the review commands' text options into ledger values: an ISO code into a currency index,
// and dates with an account name into a RecapQuery. PeriodQuery calls CurrencyOption, which finds
// its match by asking CurrencyCode for one index after another. Currency indexes count from 0
// while table rows count from 1, so index 0 is read from row 1.
std::string CurrencyCode(const CTallyApp& app, std::uint32_t index) {
    CurrencyRecord currency{};
    if (index >= kCurrencyCount || !app.tables().currencies.Read(index + 1, currency))
        return {};
    const char* code = IsoCurrencyCode(currency.isoNumber);
    return code ? code : "";
}

std::optional<std::uint32_t> CurrencyOption(CTallyApp& app, const std::string& code,
                                            std::ostream& err) {
    if (code.empty())
        return app.settings().displayCurrencyIndex;
    const unsigned count = app.tables().currencies.Count();
    for (std::uint32_t index = 0; index < count && index < kCurrencyCount; ++index) {
        // An index without an ISO code gives an empty string here, which cannot match because the
        // code sought is not empty.
        if (CompareNoCase(CurrencyCode(app, index), code) == 0)
            return index;
    }
    err << "tbk: the ledger has no currency " << code << "\n";
    return std::nullopt;
}

std::optional<RecapQuery> PeriodQuery(CTallyApp& app, const PeriodOptions& options,
                                      std::ostream& err, int& status) {
    // Wrong options leave 2 in place; only an unknown account changes it to 1.
    status = 2;
    const auto date = [&err](const std::string& text) {
        std::optional<LedgerDate> parsed = ParseIsoDate(text.c_str());
        if (!parsed)
            err << "tbk: not a date: " << text << " (use YYYY-MM-DD)\n";
        return parsed;
    };
    // All three values are worked out before the test below, so a single run reports every mistake
    // among them.
    const std::optional<LedgerDate> from = date(options.from);
    const std::optional<LedgerDate> to = date(options.to);
    const std::optional<std::uint32_t> currency = CurrencyOption(app, options.currency, err);
    if (!from || !to || !currency)
        return std::nullopt;
    // Equal dates pass.
    if (*to < *from) {
        err << "tbk: the period ends before it starts\n";
        return std::nullopt;
    }
    RecapQuery query;
    query.start = *from;
    query.end = *to;
    query.displayCurrency = *currency;
    query.income = options.income;
    query.reconciledOnly = options.reconciledOnly;
    if (!options.account.empty()) {
        const unsigned index = app.tables().accounts.FindByName(options.account);
        // Row 0 means no account has that name.
        if (index == 0) {
            err << "tbk: the ledger has no account " << options.account << "\n";
            status = 1;
            return std::nullopt;
        }
        query.accountKey = app.tables().accounts.KeyAt(index);
    }
    status = 0;
    return query;
}

} // namespace tb
