// The currency option of tbk totals and tbk recap.
#include "app/tbk/ReviewOptions.h"

#include "ledger/CurrencyCodes.h"
#include "ledger/RecordText.h"

namespace tb {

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
        if (CompareNoCase(CurrencyCode(app, index), code) == 0)
            return index;
    }
    err << "tbk: the ledger has no currency " << code << "\n";
    return std::nullopt;
}

} // namespace tb
