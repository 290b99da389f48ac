// The repetition screen: a period, a number of repetitions or no end.
#include "entry/CRepeatDlg.h"

#include <algorithm>

#include "entry/RepeatChoice.h"
#include "resources/RepeatDlgTemplate.h"

namespace tb {

namespace {

// An empty text passes, since all_of is true for an empty range; the count can therefore be
// cleared before a new one is typed. Signs and spaces are refused.
bool IsDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

using namespace RepeatDlg;

CRepeatDlg::CRepeatDlg(DialogBackend& backend, CTallyApp& app, std::uint32_t repeatSettings,
                       std::int32_t repeatCount)
    : ScreenFrame(backend, app.platform(), RepeatDlgTemplate()), app_(app),
      repeatSettings_(repeatSettings), repeatCount_(repeatCount) {}

void CRepeatDlg::OnInitDialog() {
    for (const RepeatPeriodEntry& entry : RepeatPeriodEntries())
        AddItem(kPeriodList, entry.text);
    const bool indefinitely = (repeatSettings_ & kRepeatIndefinitely) != 0;
    SetChecked(kIndefinitelyBox, indefinitely);
    // Without an end, the hidden field holds 0, so unticking the box later starts from 0 and not
    // from an old count.
    SetText(kCountField, std::to_string(indefinitely ? 0 : repeatCount_));
    Show(kCountField, !indefinitely);
    Select(kPeriodList, RepeatPeriodEntryOf(repeatSettings_));
}

void CRepeatDlg::OnCommand(int id) {
    // The box changes only whether the field is seen. Its text stays, and OnOK passes both the box
    // and the count to ChooseRepeat.
    if (id == kIndefinitelyBox)
        return Show(kCountField, !IsChecked(kIndefinitelyBox));
    ScreenFrame::OnCommand(id);
}

bool CRepeatDlg::OnEditChange(int id) {
    return id != kCountField || IsDigits(Text(kCountField));
}

void CRepeatDlg::OnOK() {
    // The choice is built from the settings given to the screen, which stay as they were until OK
    // replaces both members below.
    RepeatChoice choice =
        ChooseRepeat({repeatSettings_, repeatCount_}, Selection(kPeriodList),
                     IsChecked(kIndefinitelyBox), ReadRepeatCount(Text(kCountField)));
    repeatSettings_ = choice.repeatSettings;
    repeatCount_ = choice.repeatCount;
    EndDialog(kResultOk);
}

} // namespace tb
