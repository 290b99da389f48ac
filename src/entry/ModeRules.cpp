// Writing a payment mode from its screen.
#include "entry/ModeRules.h"

#include "ledger/RecordText.h"

namespace tb {

std::int32_t KeptChequeCounter(std::int32_t counter, bool cheque) {
    const bool numbered = counter >= kFirstChequeCounter;
    if (numbered == cheque)
        return counter;
    return cheque ? kFirstChequeCounter : kNoChequeNumbering;
}

WriteResult SaveMode(CTallyApp& app, std::uint32_t modeKey, std::string_view utf8Name,
                     bool cheque) {
    if (modeKey == 0) {
        ModeRecord mode{};
        StoreText(mode.name, utf8Name);
        mode.chequeCounter = cheque ? kFirstChequeCounter : kNoChequeNumbering;
        return app.AddMode(mode);
    }
    ModeRecord mode{};
    if (!app.GetMode(modeKey, mode))
        return WriteResult::Failed(FileError{FileCause::InvalidFile, app.ledger().Path()});
    StoreText(mode.name, utf8Name);
    mode.chequeCounter = KeptChequeCounter(mode.chequeCounter, cheque);
    // A new name may change the mode's place: the table stays sorted by name.
    LedgerTables& tables = app.tables();
    const WriteResult rewritten = tables.RewriteSorted(tables.modes, modeKey, mode);
    return rewritten ? WriteResult::Done(tables.modes.IndexOf(modeKey), modeKey) : rewritten;
}

} // namespace tb
