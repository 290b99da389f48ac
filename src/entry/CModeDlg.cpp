// The payment mode screen: the mode's name and whether it numbers cheques.
#include "entry/CModeDlg.h"

#include "entry/ModeRules.h"
#include "entry/NameTable.h"
#include "ledger/RecordText.h"
#include "resources/ModeDlgTemplate.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

using namespace ModeDlg;

CModeDlg::CModeDlg(DialogBackend& backend, CTallyApp& app, std::uint32_t modeKey)
    : ScreenFrame(backend, app.platform(), ModeDlgTemplate()), app_(app), modeKey_(modeKey) {
    BindKeyboard(kKeyboardPicture, kNameField);
}

void CModeDlg::OnInitDialog() {
    LimitText(kNameField, static_cast<int>(kNameInputLimit));
    ModeRecord mode{};
    if (modeKey_ != 0 && app_.GetMode(modeKey_, mode)) {
        SetText(kNameField, LoadText(mode.name));
        SetChecked(kChequeBox, mode.chequeCounter != kNoChequeNumbering);
    } else {
        SetText(kNameField, LoadString(kNewNameText));
        SetChecked(kChequeBox, false);
    }
    SetFocus(kNameField);
}

void CModeDlg::OnOK() {
    const std::string name = Text(kNameField);
    if (name.empty())
        return;
    if (IsNameTaken(app_, kModeTable, name, modeKey_))
        return MessageBox(LoadString(kMsgModeExists));
    const WriteResult saved = SaveMode(app_, modeKey_, name, IsChecked(kChequeBox));
    // A refused write keeps the screen as it is, with the ledger's reason.
    if (!saved)
        return MessageBox(saved.Message());
    modeKey_ = saved.key();
    EndDialog(kResultOk);
}

} // namespace tb
