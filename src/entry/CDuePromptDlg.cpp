// The due prompt: one text, OK (keep) and Delete (drop).
#include "entry/CDuePromptDlg.h"

#include "resources/DuePromptDlgTemplate.h"

namespace tb {

using namespace DuePromptDlg;

namespace {

constexpr int kResultDelete = kResultCancel;

} // namespace

CDuePromptDlg::CDuePromptDlg(DialogBackend& backend, Platform& platform)
    : ScreenFrame(backend, platform, DuePromptDlgTemplate()) {}

bool CDuePromptDlg::Keep(const std::string& text) {
    text_ = text;
    return DoModal() != kResultDelete;
}

void CDuePromptDlg::OnInitDialog() {
    SetText(kDueText, text_);
}

void CDuePromptDlg::OnCommand(int id) {
    // The Delete button carries the cancel id.
    if (id == kControlCancel)
        return EndDialog(kResultDelete);
    ScreenFrame::OnCommand(id);
}

void CDuePromptDlg::OnCancel() {
    EndDialog(kResultOk);
}

} // namespace tb
