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
        std::uint32_t key = 0;
        return app.AddMode(mode, &key) != 0 ? key : 0;
    }
    CLedgerFile& file = app.ledger();
    unsigned index = file.IndexOfKey(modeKey, kModeTable);
    ModeRecord mode{};
    if (index == 0 || !file.Read(index, kModeTable, &mode, sizeof mode))
        return 0;
    StoreText(mode.name, utf8Name);
    mode.chequeCounter = counter;
    // A new name may change the mode's place: the table stays sorted by name.
    if (!file.Rewrite(index, kModeTable, &mode, sizeof mode) || !file.Sort(kModeTable, sizeof mode))
        return 0;
    return modeKey;
}

} // namespace tb
