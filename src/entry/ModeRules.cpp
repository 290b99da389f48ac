// Writing a payment mode from its screen.
#include "entry/ModeRules.h"

#include "ledger/RecordText.h"

namespace tb {

std::uint32_t SaveMode(CTallyApp& app, std::uint32_t modeKey, std::string_view utf8Name,
                       bool cheque) {
    const std::int32_t counter = cheque ? kFirstChequeCounter : kNoChequeNumbering;
    if (modeKey == 0) {
        ModeRecord mode{};
        StoreText(mode.name, utf8Name);
        mode.chequeCounter = counter;
        const WriteResult added = app.AddMode(mode);
        return added ? added.key() : 0;
    }
    ModeRecord mode{};
    if (!app.GetMode(modeKey, mode))
        return 0;
    StoreText(mode.name, utf8Name);
    mode.chequeCounter = counter;
    // A new name may change the mode's place: the table stays sorted by name.
    LedgerTables& tables = app.tables();
    return tables.RewriteSorted(tables.modes, modeKey, mode) ? modeKey : 0;
}

} // namespace tb
