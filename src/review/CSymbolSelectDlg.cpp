// The selection by symbol popup: each button closes it with its choice.
#include "review/CSymbolSelectDlg.h"

#include <algorithm>
#include <iterator>

#include "resources/Bitmaps.h"
#include "resources/EditListDlgTemplate.h"

namespace tb {

using namespace SymbolSelectDlg;

// A button's position in kChoiceButtons picks its caption from kChoiceTexts and, cast to
// SymbolChoice, becomes the result, so the two arrays and the enum must keep the same order. Other
// commands go to the base screen and leave choice_ unset.
CSymbolSelectDlg::CSymbolSelectDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), SymbolSelectDlgTemplate()) {
    for (int i = 0; i < kChoiceCount; ++i)
        SetSkin(kChoiceButtons[i], kBitmapChoiceButton, kChoiceTexts[i], kWeightNormal);
}

void CSymbolSelectDlg::OnCommand(int id) {
    const int* button = std::find(std::begin(kChoiceButtons), std::end(kChoiceButtons), id);
    if (button == std::end(kChoiceButtons))
        return ScreenFrame::OnCommand(id);
    choice_ = static_cast<SymbolChoice>(button - std::begin(kChoiceButtons));
    EndDialog(kResultOk);
}

} // namespace tb
