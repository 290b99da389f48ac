// The due prompt: one text, OK (keep) and Delete (drop).
#include "entry/CDuePromptDlg.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "resources/DuePromptDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

constexpr int kDueText = 1432;
constexpr int kTitleText = 33043;
constexpr int kOkCaption = 32824;
constexpr int kDeleteCaption = 32807;

} // namespace

CDuePromptDlg::CDuePromptDlg(DialogBackend& backend, Platform& platform)
    : ScreenFrame(backend, platform, DuePromptDlgTemplate()) {
    SetCaption(LoadString(kTitleText));
    SetSkin(kControlOk, kBitmapOkButton, kOkCaption);
    SetSkin(kControlCancel, kBitmapDeleteButton, kDeleteCaption);
}

bool CDuePromptDlg::Keep(const std::string& text) {
    text_ = text;
    return DoModal() != kResultCancel;
}

void CDuePromptDlg::OnInitDialog() {
    SetText(kDueText, text_);
}

} // namespace tb
