// The repetition screen: a period, a number of repetitions or no end.
#include "entry/CRepeatDlg.h"

#include <algorithm>

#include "entry/RepeatChoice.h"
#include "resources/RepeatDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

constexpr int kPeriodLabel = 1131;
constexpr int kPeriodList = 1000;
constexpr int kCountLabel = 1132;
constexpr int kCountField = 1040;
constexpr int kIndefinitelyBox = 1039;

constexpr int kTitleText = 32820;
constexpr int kPeriodText = 33068;
constexpr int kCountText = 33069;
constexpr int kIndefinitelyText = 32849;

bool IsDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

CRepeatDlg::CRepeatDlg(DialogBackend& backend, CTallyApp& app, std::uint32_t repeatSettings,
                       std::int32_t repeatCount)
    : ScreenFrame(backend, app.platform(), RepeatDlgTemplate()), app_(app),
      repeatSettings_(repeatSettings), repeatCount_(repeatCount) {
    SetCaption(LoadString(kTitleText));
}

void CRepeatDlg::OnInitDialog() {
    for (const RepeatPeriodEntry& entry : RepeatPeriodEntries())
        AddItem(kPeriodList, entry.text);
    SetText(kPeriodLabel, LoadString(kPeriodText));
    SetText(kCountLabel, LoadString(kCountText));
    SetText(kIndefinitelyBox, LoadString(kIndefinitelyText));
    const bool indefinitely = (repeatSettings_ & kRepeatIndefinitely) != 0;
    SetChecked(kIndefinitelyBox, indefinitely);
    SetText(kCountField, std::to_string(indefinitely ? 0 : repeatCount_));
    Show(kCountField, !indefinitely);
    Select(kPeriodList, RepeatPeriodEntryOf(repeatSettings_));
}

void CRepeatDlg::OnCommand(int id) {
    if (id == kIndefinitelyBox)
        return Show(kCountField, !IsChecked(kIndefinitelyBox));
    ScreenFrame::OnCommand(id);
}

bool CRepeatDlg::OnEditChange(int id) {
    return id != kCountField || IsDigits(Text(kCountField));
}

void CRepeatDlg::OnOK() {
    RepeatChoice choice =
        ChooseRepeat({repeatSettings_, repeatCount_}, Selection(kPeriodList),
                     IsChecked(kIndefinitelyBox), ReadRepeatCount(Text(kCountField)));
    repeatSettings_ = choice.repeatSettings;
    repeatCount_ = choice.repeatCount;
    EndDialog(kResultOk);
}

} // namespace tb
