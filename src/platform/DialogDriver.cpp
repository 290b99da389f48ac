// User actions on the dialog model, each checked against the control's kind and state.
#include "platform/DialogDriver.h"

#include <algorithm>

#include "platform/TabOrder.h"

namespace tb {

namespace {

bool KindIn(ControlKind kind, std::initializer_list<ControlKind> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

long long Area(const Rect& rect) {
    // Widened before the multiplication, so that the product of two large sides does not overflow
    // int.
    return static_cast<long long>(rect.width()) * rect.height();
}

} // namespace

std::string DialogDriver::Name(int id) const {
    const Control* control = dialog_.FindControl(id);
    std::string kind = control ? ControlKindName(control->kind) : "control";
    return kind + " " + std::to_string(id) + " of dialog " + std::to_string(dialog_.id());
}

// The common gate for actions on a control: it must exist, be of an accepted kind, be visible and
// be enabled, tested in that order so that the message names the first obstacle. On success
// control points at the model entry; it is null only when the id does not exist.
ActionResult DialogDriver::Usable(int id, std::initializer_list<ControlKind> kinds,
                                  Control*& control) {
    control = dialog_.FindControl(id);
    if (!control)
        return ActionResult::Fail("dialog " + std::to_string(dialog_.id()) + " has no control " +
                                  std::to_string(id));
    if (!KindIn(control->kind, kinds))
        return ActionResult::Fail(Name(id) + " does not take this action");
    if (!control->visible)
        return ActionResult::Fail(Name(id) + " is hidden");
    if (!control->enabled)
        return ActionResult::Fail(Name(id) + " is disabled");
    return ActionResult::Done();
}

void DialogDriver::Init() {
    dialog_.OnInitDialog();
    // The screen's OnInitDialog may have chosen the focus itself; the first field stop is used
    // only when it did not. The search comes after the handler so that it sees the controls as the
    // handler left them.
    if (dialog_.focus() == kNoFocus)
        dialog_.SetFocus(FirstFieldStop(dialog_));
}

ActionResult DialogDriver::Select(int id, int index, bool closesList) {
    Control* control = nullptr;
    if (auto usable = Usable(id, {ControlKind::DropDown, ControlKind::ListBox}, control);
        !usable.ok())
        return usable;
    if (index < 0 || index >= static_cast<int>(control->items.size()))
        return ActionResult::Fail(Name(id) + " has no entry " + std::to_string(index) + " (" +
                                  std::to_string(control->items.size()) + " entries)");
    // Read before the handlers run, so the decision below does not rely on the pointer after a
    // screen has reacted.
    bool dropDown = control->kind == ControlKind::DropDown;
    // The model changes first, so Selection(id) already gives the new entry inside OnSelChange.
    // Choosing the entry that is already selected still raises the event.
    control->selection = index;
    dialog_.OnSelChange(id);
    if (dropDown && closesList)
        dialog_.OnDropDownClosed(id);
    return ActionResult::Done();
}

ActionResult DialogDriver::CloseList(int id) {
    Control* control = nullptr;
    if (auto usable = Usable(id, {ControlKind::DropDown}, control); !usable.ok())
        return usable;
    dialog_.OnDropDownClosed(id);
    return ActionResult::Done();
}

ActionResult DialogDriver::SelectText(int id, const std::string& text) {
    const Control* control = dialog_.FindControl(id);
    // Tested here because FindItem would record an unknown id as the screen's own missing control,
    // and a wrong id in an action is not a screen bug.
    if (!control)
        return ActionResult::Fail("dialog " + std::to_string(dialog_.id()) + " has no control " +
                                  std::to_string(id));
    int index = dialog_.FindItem(id, text);
    if (index == kNoSelection)
        return ActionResult::Fail(Name(id) + " has no entry \"" + text + "\"");
    return Select(id, index);
}

// One change of an edit field: the new text and caret go into the model, the screen judges them,
// and a refusal puts the earlier ones back. A refusal still counts as a completed action, since
// the user did type; the caller sees it only in the field's text.
ActionResult DialogDriver::TypeOne(Control& control, const std::string& text, int caret) {
    std::string earlierText = control.text;
    int earlierCaret = control.caret;
    int id = control.id;
    control.text = control.textLimit > 0 ? FirstCharacters(text, control.textLimit) : text;
    // Clamped after the cut: with a limit of 5, "1234567" and caret 7 become "12345" and caret 5.
    control.caret = std::clamp(caret, 0, CharacterCount(control.text));
    if (dialog_.OnEditChange(id))
        return ActionResult::Done();
    // The handler may have left the dialog's controls as they were; look the field up again.
    if (Control* field = dialog_.FindControl(id)) {
        field->text = std::move(earlierText);
        field->caret = earlierCaret;
    }
    return ActionResult::Done();
}

// Replaces the whole text in a single change, so OnEditChange runs once; Keys is the way to raise
// it for each character. Without a given caret it goes to the end.
ActionResult DialogDriver::Type(int id, const std::string& text, std::optional<int> caret) {
    Control* control = nullptr;
    if (auto usable = Usable(id, {ControlKind::Edit}, control); !usable.ok())
        return usable;
    // Usable knows nothing of the read-only style, so it is tested separately, before the focus
    // moves.
    if (control->style & kStyleReadOnly)
        return ActionResult::Fail(Name(id) + " is read-only");
    dialog_.SetFocus(id);
    return TypeOne(*control, text, caret.value_or(CharacterCount(text)));
}

// Inserts the characters one at a time at the caret, each through TypeOne, so a screen can refuse
// one and accept the next.
ActionResult DialogDriver::Keys(int id, const std::string& characters) {
    Control* control = nullptr;
    if (auto usable = Usable(id, {ControlKind::Edit}, control); !usable.ok())
        return usable;
    if (control->style & kStyleReadOnly)
        return ActionResult::Fail(Name(id) + " is read-only");
    dialog_.SetFocus(id);
    std::size_t start = 0;
    while (start < characters.size()) {
        std::size_t end = start + 1;
        // Takes the continuation bytes along, so a multi-byte UTF-8 character arrives as one
        // keystroke.
        while (end < characters.size() &&
               (static_cast<unsigned char>(characters[end]) & 0xC0) == 0x80)
            ++end;
        // Looked up afresh for each character because OnEditChange may have rewritten the text,
        // the caret or the limit; the next character must go into the field as it is now.
        Control* field = dialog_.FindControl(id);
        if (!field)
            break;
        if (field->textLimit > 0 && CharacterCount(field->text) >= field->textLimit) {
            start = end;
            continue; // a full field takes no more characters
        }
        std::string before = FirstCharacters(field->text, field->caret);
        // The caret counts characters but substr needs bytes; the size of the first part gives the
        // matching byte offset. With "1234", caret 2 and a typed "9" the parts are "12" and "34",
        // giving "12934" and caret 3.
        std::string after = field->text.substr(before.size());
        std::string typed = before + characters.substr(start, end - start) + after;
        if (auto result = TypeOne(*field, typed, field->caret + 1); !result.ok())
            return result;
        start = end;
    }
    return ActionResult::Done();
}

ActionResult DialogDriver::Click(int id) {
    Control* control = nullptr;
    if (auto usable = Usable(id, {ControlKind::Button, ControlKind::OwnerDraw}, control);
        !usable.ok())
        return usable;
    dialog_.OnCommand(id);
    return ActionResult::Done();
}

ActionResult DialogDriver::Tap(int id) {
    Control* control = nullptr;
    if (auto usable = Usable(id, {ControlKind::Picture, ControlKind::Static}, control);
        !usable.ok())
        return usable;
    dialog_.OnTap(id);
    return ActionResult::Done();
}

// Picks the smallest visible control under the point, so a 20 x 10 button wins over a 200 x 100
// text around it. On equal areas the earlier control stays, as the comparison is strict. Disabled
// controls are hit too; the action that follows refuses them.
const Control* DialogDriver::HitTest(Point point) const {
    const Control* hit = nullptr;
    for (const Control& control : dialog_.controls()) {
        if (!control.visible || !control.rect.Contains(point))
            continue;
        if (!hit || Area(control.rect) < Area(hit->rect))
            hit = &control;
    }
    return hit;
}

ActionResult DialogDriver::TapAt(Point point) {
    const Control* hit = HitTest(point);
    // The screen is offered the point only on bare background or on a text; when it declines, a
    // text is still tapped below, while bare background becomes a failure.
    if ((!hit || hit->kind == ControlKind::Static) && dialog_.OnTapPoint(point))
        return ActionResult::Done();
    std::string where = std::to_string(point.x) + "," + std::to_string(point.y);
    if (!hit)
        return ActionResult::Fail("a tap at " + where + " meets no control of dialog " +
                                  std::to_string(dialog_.id()));
    // The id is copied out because the actions below look the control up again themselves.
    int id = hit->id;
    switch (hit->kind) {
    case ControlKind::Picture:
    case ControlKind::Static:
        return Tap(id);
    case ControlKind::Button:
    case ControlKind::OwnerDraw:
        return Click(id);
    case ControlKind::CheckBox:
        // A check box flips, whereas a radio button can only be ticked, so tapping a ticked one
        // leaves it ticked.
        return Check(id, !hit->checked);
    case ControlKind::Radio:
        return Check(id, true);
    case ControlKind::Edit:
        // This branch does not pass through Usable. HitTest has already left out hidden controls,
        // so only the disabled state remains to be tested; a read-only field does take the focus.
        if (!hit->enabled)
            return ActionResult::Fail(Name(id) + " is disabled");
        dialog_.SetFocus(id);
        return ActionResult::Done();
    // The remaining kinds need a value, such as an entry, a date or a scroll request, which a bare
    // point does not give.
    default:
        return ActionResult::Fail("a tap at " + where + " meets " + Name(id) +
                                  "; use its own step");
    }
}

ActionResult DialogDriver::Check(int id, bool checked) {
    Control* control = nullptr;
    if (auto usable = Usable(id, {ControlKind::CheckBox, ControlKind::Radio}, control);
        !usable.ok())
        return usable;
    if (control->kind == ControlKind::Radio) {
        if (!checked)
            return ActionResult::Fail(Name(id) + " is a radio button: tick another one instead");
        // A radio group runs from a radio with the group style (or the first of a run of radio
        // buttons) to the next such start.
        auto& controls = dialog_.controls_;
        // Always found, as Usable has just located the same id. The iterator is needed because a
        // group is defined by neighbours in template order, not by ids.
        auto self = std::find_if(controls.begin(), controls.end(),
                                 [id](const Control& c) { return c.id == id; });
        auto first = self;
        // Walks back until it stands on a group start or until the control before it is no radio
        // button. The begin() test comes first, since std::prev must not be taken there.
        while (first != controls.begin() && !(first->style & kStyleGroup) &&
               std::prev(first)->kind == ControlKind::Radio)
            --first;
        for (auto it = first; it != controls.end() && it->kind == ControlKind::Radio; ++it) {
            // The first button usually carries the group style itself, so it is exempt; any later
            // one with that style opens the next group. With A (group), B, C, D (group), ticking C
            // walks back to A, clears A and B, ticks C and stops at D.
            if (it != first && (it->style & kStyleGroup))
                break;
            it->checked = it == self;
        }
    } else {
        control->checked = checked;
    }
    // Sent after the states are final, so the handler reads the whole group correctly. It is sent
    // even when the state did not change.
    dialog_.OnCommand(id);
    return ActionResult::Done();
}

ActionResult DialogDriver::PickDate(int id, LedgerDate date) {
    Control* control = nullptr;
    if (auto usable = Usable(id, {ControlKind::DatePicker}, control); !usable.ok())
        return usable;
    // Stored before the event, so Date(id) already returns the picked day in OnDateClosed.
    control->date = date;
    dialog_.OnDateClosed(id);
    return ActionResult::Done();
}

ActionResult DialogDriver::Scroll(int id, ScrollRequest request, int thumb) {
    Control* control = nullptr;
    if (auto usable = Usable(id, {ControlKind::ScrollBar}, control); !usable.ok())
        return usable;
    // The new position is worked out from the current scroll state and stored before OnScroll, so
    // a screen only has to read ScrollPos and redraw.
    control->scroll.position = ApplyScroll(control->scroll, request, thumb);
    dialog_.OnScroll(id, request);
    return ActionResult::Done();
}

ActionResult DialogDriver::Menu(int command) {
    // Asked separately from the enabled state, because IsMenuCommandEnabled gives false in both
    // cases and the messages should differ.
    if (!dialog_.HasMenuCommand(command))
        return ActionResult::Fail("dialog " + std::to_string(dialog_.id()) +
                                  " has no menu command " + std::to_string(command));
    if (!dialog_.IsMenuCommandEnabled(command))
        return ActionResult::Fail("menu command " + std::to_string(command) + " is disabled");
    // Menu commands reach the same handler as buttons, so a screen tells them apart by number
    // alone.
    dialog_.OnCommand(command);
    return ActionResult::Done();
}

ActionResult DialogDriver::Tab(bool backward) {
    int next = NextTabStop(dialog_, dialog_.focus(), backward);
    // On failure the focus stays where it was.
    if (next == kNoFocus)
        return ActionResult::Fail("dialog " + std::to_string(dialog_.id()) +
                                  " has no control the keyboard reaches");
    dialog_.SetFocus(next);
    return ActionResult::Done();
}

ActionResult DialogDriver::Enter() {
    const Control* focused = dialog_.FindControl(dialog_.focus());
    // Enter presses the focused control when it is one that can be pressed; from anywhere else,
    // such as an edit field or no focus at all, it means OK.
    if (focused && IsTabStop(*focused) && IsPressable(*focused)) {
        bool button =
            focused->kind == ControlKind::Button || focused->kind == ControlKind::OwnerDraw;
        // Both calls go through Usable again, so a control that is hidden or disabled gives a
        // failure and does not fall through to OnOK.
        return button ? Click(focused->id) : Tap(focused->id);
    }
    dialog_.OnOK();
    return ActionResult::Done();
}

ActionResult DialogDriver::Cancel() {
    dialog_.OnCancel();
    return ActionResult::Done();
}

ActionResult DialogDriver::Close() {
    dialog_.OnClose();
    return ActionResult::Done();
}

ActionResult DialogDriver::Help() {
    dialog_.OnHelp();
    return ActionResult::Done();
}

ActionResult DialogDriver::Timer(int timerId) {
    // A tick for a timer the screen has already killed is refused here and does not reach OnTimer.
    if (!dialog_.HasTimer(timerId))
        return ActionResult::Fail("dialog " + std::to_string(dialog_.id()) + " has no timer " +
                                  std::to_string(timerId) + " running");
    dialog_.OnTimer(timerId);
    return ActionResult::Done();
}

void DialogDriver::DrawControl(int id, Surface& surface) {
    const Control* control = dialog_.FindControl(id);
    if (!control)
        return;
    // Moved to the origin because the surface starts at the control's top-left corner, not at the
    // dialog's.
    Rect area{0, 0, control->rect.width(), control->rect.height()};
    if (control->kind == ControlKind::Picture) {
        surface.Bitmap(control->bitmap, {0, 0}, area);
        return;
    }
    if (control->kind != ControlKind::OwnerDraw)
        return;
    DrawItem item{id, surface, area, dialog_.font(), control->textColor};
    // Save and Restore bracket the clip, so the limit to this control's area ends with its drawing
    // and does not cut off what is painted next on the same surface.
    surface.Save();
    surface.ClipTo(area);
    dialog_.OnDrawItem(item);
    surface.Restore();
}

void DialogDriver::PaintBackground(Surface& surface) {
    dialog_.OnPaint(surface);
}

} // namespace tb
