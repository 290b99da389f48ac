// The due prompt: one text, OK (keep) and Delete (drop).
#include "entry/CDuePromptDlg.h"

#include "resources/DuePromptDlgTemplate.h"

namespace tb {

using namespace DuePromptDlg;

CDuePromptDlg::CDuePromptDlg(DialogBackend& backend, Platform& platform)
    : ScreenFrame(backend, platform, DuePromptDlgTemplate()) {}

bool CDuePromptDlg::Keep(const std::string& text) {
    text_ = text;
    return DoModal() != kResultCancel;
}

void CDuePromptDlg::OnInitDialog() {
    SetText(kDueText, text_);
}

} // namespace tb
