// The modify screen's checks and the record its OK writes.
#include "entry/ModifyRules.h"

#include <algorithm>

#include "entry/OperationValidation.h"
#include "entry/RepeatControls.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"
#include "resources/ids/ModifyOpDlgIds.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

// Checks an edited operation and turns the form into the record to write. TwinAccountKey finds the
// other half's account, which both AccountChangeRefusal and EarliestModifyDate take into account.
// ApplyModifyForm works on a copy of the working record and stops at the first refusal, so the
// record may be written only when refusal is 0.
bool IsTransferHalf(const OperationRecord& operation) {
    return (operation.flags & kOpTransfer) && operation.twinKey != 0;
}

} // namespace

std::uint32_t TwinAccountKey(CTallyApp& app, const OperationRecord& operation) {
    if (!IsTransferHalf(operation))
        return 0;
    const std::optional<OperationRecord> twin = app.tables().operations.ByKey(operation.twinKey);
    return twin ? twin->accountKey : 0;
}

int AccountChangeRefusal(CTallyApp& app, const OperationRecord& operation, LedgerDate shownDate,
                         std::uint32_t accountKey) {
    AccountRecord account{};
    if (!app.GetAccount(accountKey, account))
        return 0;
    // Both sides are cut to the start of their day, so an operation dated on the creation day
    // itself is accepted whatever the hours.
    if (StartOfDay(shownDate) < StartOfDay(account.creationDate))
        return kFormerDateText;
    if (accountKey == TwinAccountKey(app, operation))
        return ModifyOpDlg::kSameAccountText;
    return 0;
}

LedgerDate EarliestModifyDate(CTallyApp& app, const OperationRecord& operation) {
    return EarliestEntryDate(app, operation.accountKey, TwinAccountKey(app, operation));
}

ModifiedOperation ApplyModifyForm(const CTallyApp& app, const OperationRecord& working,
                                  const ModifyForm& form) {
    ModifiedOperation modified{working};
    OperationRecord& record = modified.record;
    StoreText(record.memo, form.memo);

    const std::optional<Amount> amount =
        form.amountText.empty() ? std::nullopt : app.ParseAmount(form.amountText);
    // Text that yields no amount gets its own message; an empty field falls through to the next
    // check, together with zero and negative amounts.
    if (!amount && !form.amountText.empty()) {
        modified.refusal = EntryFaultMessage(EntryFault::UnholdableAmount);
        return modified;
    }
    if (!amount || *amount <= 0) {
        modified.refusal = EntryFaultMessage(EntryFault::Amount);
        return modified;
    }
    record.amount = *amount;
    record.currencyIndex = static_cast<std::uint32_t>(std::max(form.currencyIndex, 0));
    // A key of 0 means nothing was chosen and keeps the old mode. Transfers are left out because
    // their mode key has to stay 0.
    if (!(record.flags & kOpTransfer) && form.modeKey != 0)
        record.modeKey = form.modeKey;
    if (form.typeKey != 0)
        record.typeKey = form.typeKey;
    if (record.flags & kOpRepetitive)
        record.repeatAnchor = AnchorFromControls(record.repeatRule & kPeriodMask, form.dayEntry,
                                                 form.yearDay, record.repeatAnchor);
    return modified;
}

} // namespace tb
