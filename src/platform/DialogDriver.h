// The user's actions on a dialog, turned into model changes and events: what the scripted backend
// plays, what the Qt backend's widget signals become, and what screen tests call directly.
#pragma once

#include <optional>
#include <string>

#include "platform/Dialog.h"

namespace tb {

// Empty error: the action applied. Otherwise why it could not (hidden control, wrong kind, ...).
struct [[nodiscard]] ActionResult {
    std::string error;
    bool ok() const { return error.empty(); }
    static ActionResult Done() { return {}; }
    static ActionResult Fail(std::string why) { return {std::move(why)}; }
};

class DialogDriver {
  public:
    explicit DialogDriver(Dialog& dialog) : dialog_(dialog) {}

    // The initialisation step, before the first display. When the screen chose no field, the
    // keyboard starts in its first one (never on a button, so Enter keeps meaning OK).
    void Init();

    // Drop-down lists and list boxes: selects the entry and reports the change (and, for a
    // drop-down list picked from its open list, then the closing of the list).
    ActionResult Select(int id, int index, bool closesList = true);
    // The open list of a drop-down list closes (after a pick, or without one).
    ActionResult CloseList(int id);
    ActionResult SelectText(int id, const std::string& text);
    // Replaces the text of an edit field as one change through its filter, cut to its limit; the
    // caret goes to `caret` or the end.
    ActionResult Type(int id, const std::string& text, std::optional<int> caret = std::nullopt);
    // Types characters one by one at the caret, each through the filter.
    ActionResult Keys(int id, const std::string& characters);
    // Push and owner-drawn buttons.
    ActionResult Click(int id);
    // Pictures and texts.
    ActionResult Tap(int id);
    // A tap at a point in pixels of the dialog: goes to the smallest visible control there; where
    // there is none, or only a text, the screen's own drawing may take it first.
    ActionResult TapAt(Point point);
    ActionResult Check(int id, bool checked);
    // Sets the date and closes the calendar.
    ActionResult PickDate(int id, LedgerDate date);
    ActionResult Scroll(int id, ScrollRequest request, int thumb = 0);
    ActionResult Menu(int command);
    // Moves the focus to the next control in Tab order (the previous one when `backward`).
    ActionResult Tab(bool backward = false);
    // Presses the button or picture the keyboard is on; anywhere else it is the screen's OK.
    ActionResult Enter();
    ActionResult Cancel();
    ActionResult Close();
    ActionResult Help();
    ActionResult Timer(int timerId);

    // Owner-draw request for one control on a surface placed at the control's corner.
    void DrawControl(int id, Surface& surface);
    // The dialog background.
    void PaintBackground(Surface& surface);

    // The visible control at a point, the smallest one when they overlap; nullptr when none.
    const Control* HitTest(Point point) const;

  private:
    // The control when it exists, has one of the kinds, and is visible and enabled.
    ActionResult Usable(int id, std::initializer_list<ControlKind> kinds, Control*& control);
    ActionResult TypeOne(Control& control, const std::string& text, int caret);
    std::string Name(int id) const;

    Dialog& dialog_;
};

} // namespace tb
