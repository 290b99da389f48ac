// The repetition list and the shape of the main screen's form.
#include "entry/MainForm.h"

namespace tb {

// Works out what the main form shows from plain values, without touching controls or tables.
// ShapeForm asks RepeatFitsList whether the list can hold the repetition and calls RepeatListEntry
// only if it can. A count of 0 without the indefinite bit fits under any period, while 3 weekly
// repetitions do not and bring up the button.
bool RepeatFitsList(std::uint32_t repeatSettings, std::int32_t repeatCount) {
    const bool indefinitely = (repeatSettings & kRepeatIndefinitely) != 0;
    const bool monthly = (repeatSettings & kPeriodMask) == kPeriodMonth;
    return (repeatCount == 0 && !indefinitely) ||
           (monthly && repeatCount >= 0 && repeatCount <= kRepeatEntryLastCount);
}

int RepeatListEntry(std::uint32_t repeatSettings, std::int32_t repeatCount) {
    // Tested first because the indefinite entry is 12 whatever the count; otherwise count and
    // entry coincide, so 5 gives entry 5.
    if (repeatSettings & kRepeatIndefinitely)
        return kRepeatEntryIndefinitely;
    return repeatCount;
}

FormShape ShapeForm(const FormState& state) {
    const bool transfer = state.kind == OperationKind::Transfer;
    const bool income = state.kind == OperationKind::Income;
    const bool fits = RepeatFitsList(state.repeatSettings, state.repeatCount);
    FormShape shape;
    shape.destinationShown = transfer;
    shape.modeShown = !transfer;
    shape.amountInRed = !income;
    shape.typeTable = income ? kIncomeTypeTable : kExpenseTypeTable;
    shape.numbersCheques = state.kind == OperationKind::Expense && state.chequeCounter >= 0;
    shape.repeatListShown = fits;
    shape.customRepeatShown = !fits;
    shape.repeatEntry = fits ? RepeatListEntry(state.repeatSettings, state.repeatCount) : 0;
    return shape;
}

} // namespace tb
