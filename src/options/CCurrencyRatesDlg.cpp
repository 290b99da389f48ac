// The currency rates screen: shows the chosen row's rate, editable outside the euro zone.
#include "options/CCurrencyRatesDlg.h"

#include <algorithm>

#include "frame/AmountField.h"
#include "frame/TableNames.h"
#include "ledger/Amounts.h"
#include "options/CurrencyRates.h"
#include "options/LeftChoice.h"
#include "resources/CurrencyRatesDlgTemplate.h"

namespace tb {

using namespace CurrencyRatesDlg;

// Shows and stores the rate of one currency at a time. ShowRow reads the selected record and keeps
// its position and the text it put in the field; SaveShown compares the field with that text to
// decide whether there is anything to write. Choosing another row, through LeaveChoice, and OK
// both save first. Only a failed write holds the user back, since a text that gives no rate is
// dropped without a message.
CCurrencyRatesDlg::CCurrencyRatesDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), CurrencyRatesDlgTemplate()), app_(app) {
    BindKeyboard(kRateKeypad, kRateField);
}

void CCurrencyRatesDlg::OnInitDialog() {
    LimitText(kRateField, kAmountTextLimit);
    for (const std::string& name : RecordNames(app_, kCurrencyTable))
        AddItem(kCurrencyList, name);
    Select(kCurrencyList, static_cast<int>(app_.settings().displayCurrencyIndex));
    // A stored index that selects no row falls back to the first one.
    if (Selection(kCurrencyList) == kNoSelection)
        Select(kCurrencyList, 0);
    ShowRow();
}

void CCurrencyRatesDlg::ShowRow() {
    shownRow_ = Selection(kCurrencyList);
    CurrencyRecord currency{};
    const bool found =
        app_.tables().currencies.Read(static_cast<unsigned>(shownRow_ + 1), currency);
    shownText_ = found ? RateText(currency.perEuro, app_.regional()) : "";
    SetText(kRateField, shownText_);
    Enable(kRateField, found && IsRateEditable(currency));
    Enable(kRateKeypad, found && IsRateEditable(currency));
}

bool CCurrencyRatesDlg::SaveShown() {
    const unsigned index = static_cast<unsigned>(shownRow_ + 1);
    CurrencyRecord currency{};
    if (Text(kRateField) == shownText_ || !app_.tables().currencies.Read(index, currency))
        return true;
    const std::optional<Amount> rate = RateToStore(currency, Text(kRateField), app_.regional());
    // An empty text, a rate of 0 or less, or a row with a fixed rate still returns true: the user
    // may leave, and the stored rate stays as it was.
    if (!rate)
        return true;
    // Only the rate changes in the record just read, so its other fields are written back
    // unchanged.
    currency.perEuro = *rate;
    return WriteTold(*this, app_.tables().currencies.Rewrite(index, currency));
}

void CCurrencyRatesDlg::OnSelChange(int id) {
    if (id == kCurrencyList && LeaveChoice(*this, id, shownRow_, [this] { return SaveShown(); }))
        ShowRow();
}

bool CCurrencyRatesDlg::OnEditChange(int id) {
    return id != kRateField || AcceptAmountEdit(*this, app_, kRateField);
}

void CCurrencyRatesDlg::OnOK() {
    if (SaveShown())
        EndDialog(kResultOk);
}

} // namespace tb
