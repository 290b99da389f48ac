// Small dialogs for the toolkit tests: a form with one control of each kind that records the
// events it receives, and refuses non-digits in its amount field.
#pragma once

#include <string>
#include <vector>

#include "platform/Dialog.h"

namespace tb::testing {

// Lays out two dialogs as constant templates and gives each a small class that reacts to input.
// FormDialog fills its lists when it is initialised and then adds a line to its events for each
// handler called, which tests compare as text. Its Popup button opens a PopupDialog on the same
// backend and keeps the result.
inline constexpr int kFormDialog = 500;
inline constexpr int kPopupDialog = 501;

// These numbers appear in the recorded events, such as "selchange 10", so changing one breaks the
// texts the tests expect.
enum FormControl {
    kKinds = 10,
    kLines = 11,
    kAmount = 12,
    kMemo = 13,
    kTick = 14,
    kFirstRadio = 15,
    kSecondRadio = 16,
    kOtherGroupRadio = 17,
    kDay = 18,
    kBar = 19,
    kPicture = 20,
    kButton = 21,
    kBackground = 22,
    kOpenPopup = 23,
};

// Rectangles are x, y, width and height in dialog units. The background picture deliberately
// contains the owner-drawn button: it spans 120 to 156 down, the button 124 to 139.
inline constexpr ControlTemplate kFormControls[] = {
    {kKinds, ControlKind::DropDown, {0, 0, 80, 12}},
    {kLines, ControlKind::ListBox, {0, 14, 80, 40}},
    {kAmount, ControlKind::Edit, {0, 56, 60, 12}},
    {kMemo, ControlKind::Edit, {0, 70, 60, 12}},
    {kTick, ControlKind::CheckBox, {0, 84, 40, 10}, "Tick"},
    {kFirstRadio, ControlKind::Radio, {40, 84, 40, 10}, "One", 0, kStyleGroup},
    {kSecondRadio, ControlKind::Radio, {80, 84, 40, 10}, "Two"},
    {kOtherGroupRadio, ControlKind::Radio, {120, 84, 40, 10}, "Other", 0, kStyleGroup},
    {kDay, ControlKind::DatePicker, {0, 96, 60, 12}},
    {kBar, ControlKind::ScrollBar, {150, 0, 10, 60}},
    {kPicture, ControlKind::Picture, {100, 100, 18, 18}, "", 289},
    {kBackground, ControlKind::Picture, {0, 120, 160, 36}, "", 274},
    {kButton, ControlKind::OwnerDraw, {10, 124, 46, 15}, "", 220},
    {kOpenPopup, ControlKind::Button, {100, 124, 50, 15}, "Popup"},
};

inline constexpr DialogTemplate kFormTemplate{kFormDialog, {0, 0, 160, 156}, "Form", kFormControls};

// Uses the same button id as the form. Each dialog handles its own commands: here the click closes
// the popup, in the form it is only recorded.
inline constexpr ControlTemplate kPopupControls[] = {
    {kButton, ControlKind::OwnerDraw, {10, 10, 46, 15}, "", 220},
};

inline constexpr DialogTemplate kPopupTemplate{
    kPopupDialog, {0, 40, 160, 60}, "Popup", kPopupControls};

// Ends with 7 when its button is clicked.
class PopupDialog final : public Dialog {
  public:
    explicit PopupDialog(DialogBackend& backend) : Dialog(backend, kPopupTemplate) {}
    static constexpr int kButtonResult = 7;

  protected:
    void OnCommand(int id) override {
        if (id == kButton)
            EndDialog(kButtonResult);
    }
};

class FormDialog final : public Dialog {
  public:
    explicit FormDialog(DialogBackend& backend) : Dialog(backend, kFormTemplate) {}

    std::vector<std::string> events;
    // Stays 0 until a popup has closed; a click on the popup's button makes it 7.
    int popupResult = 0;

  protected:
    void OnInitDialog() override {
        for (const char* kind : {"Expense", "Income", "Transfer"})
            AddItem(kKinds, kind);
        for (int i = 0; i < 6; ++i)
            AddItem(kLines, "line " + std::to_string(i));
        // With range 0 to 11 and a page of 10, the last position is 11 - 10 + 1 = 2.
        SetScrollRange(kBar, 0, 11, 10);
        LimitText(kMemo, 5);
        events.push_back("init");
    }
    // The event is recorded before the popup opens, since DoModal returns only once the popup has
    // ended.
    void OnCommand(int id) override {
        events.push_back("command " + std::to_string(id));
        if (id == kOpenPopup) {
            PopupDialog popup(backend());
            popupResult = popup.DoModal();
        }
    }
    void OnSelChange(int id) override { events.push_back("selchange " + std::to_string(id)); }
    void OnDropDownClosed(int id) override { events.push_back("closed " + std::to_string(id)); }
    // Runs with the new text already in the field; returning false makes the toolkit put the old
    // text back. The event is recorded even for a refused edit, and an empty amount is accepted
    // because the loop finds nothing to reject.
    bool OnEditChange(int id) override {
        events.push_back("edit " + std::to_string(id));
        if (id != kAmount)
            return true;
        for (char c : Text(kAmount)) {
            if (c < '0' || c > '9')
                return false;
        }
        return true;
    }
    void OnDateClosed(int id) override { events.push_back("date " + std::to_string(id)); }
    void OnTimer(int timerId) override { events.push_back("timer " + std::to_string(timerId)); }
    void OnScroll(int id, ScrollRequest) override {
        // Reads the position back instead of using the request, so the event shows what was stored
        // when the handler ran.
        events.push_back("scroll " + std::to_string(id) + " to " + std::to_string(ScrollPos(id)));
    }
    void OnTap(int id) override { events.push_back("tap " + std::to_string(id)); }
    void OnHelp() override { events.push_back("help"); }
};

} // namespace tb::testing
