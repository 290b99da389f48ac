// Dialog state: controls made from the template, their accessors, timers and the end of a run.
#include "platform/Dialog.h"

#include <algorithm>

namespace tb {

Dialog::Dialog(DialogBackend& backend, const DialogTemplate& layout, StringLoader strings)
    : backend_(backend), id_(layout.id), caption_(layout.caption ? layout.caption : ""),
      rect_(UnitsToPixels(layout.rect)) {
    // A loaded caption replaces the one written in the template; an id of 0 means the template
    // names no string.
    if (strings && layout.captionId != 0)
        caption_ = strings(layout.captionId);
    controls_.reserve(layout.controls.size());
    for (const ControlTemplate& entry : layout.controls) {
        Control& control = controls_.emplace_back(entry);
        // An owner-drawn control's caption is painted by its screen, not held as its text.
        if (strings && entry.textId != 0 && entry.kind != ControlKind::OwnerDraw)
            control.text = strings(entry.textId);
    }
}

// Only records the end and the result: the handler that calls it runs on to its own return, and
// HasEnded tells the backend afterwards.
void Dialog::EndDialog(int result) {
    ended_ = true;
    result_ = result;
}

void Dialog::BeginRun() {
    ended_ = false;
    result_ = 0;
}

// A linear search in template order; if two controls share an id, the first one is found and the
// later one cannot be reached by id.
Control* Dialog::FindControl(int id) {
    auto found = std::find_if(controls_.begin(), controls_.end(),
                              [id](const Control& control) { return control.id == id; });
    return found == controls_.end() ? nullptr : &*found;
}

const Control* Dialog::FindControl(int id) const {
    auto found = std::find_if(controls_.begin(), controls_.end(),
                              [id](const Control& control) { return control.id == id; });
    return found == controls_.end() ? nullptr : &*found;
}

int Dialog::TakeMissingControl() {
    int missing = missingControl_;
    missingControl_ = 0;
    return missing;
}

// Gives the setters something to write to in every case, so none of them needs a null check; a
// write to an id the dialog lacks lands in the spare control and changes nothing on screen.
Control& Dialog::At(int id) {
    if (Control* control = FindControl(id))
        return *control;
    // Only the first missing id is kept until TakeMissingControl collects it; later ones do not
    // overwrite it.
    if (missingControl_ == 0)
        missingControl_ = id;
    // The spare is made anew each time, so what was written for one missing id cannot show up
    // under another.
    spare_ = Control(ControlTemplate{});
    return spare_;
}

// The reading counterpart of At: it notes a missing id in the same field, which is mutable for
// this, but returns null, and each getter then supplies its own neutral value.
const Control* Dialog::Lookup(int id) const {
    const Control* control = FindControl(id);
    if (!control && missingControl_ == 0)
        missingControl_ = id;
    return control;
}

std::string Dialog::Text(int id) const {
    const Control* control = Lookup(id);
    return control ? control->text : std::string();
}

void Dialog::SetText(int id, std::string text) {
    // The program may write past the limit; the limit only stops the user's typing.
    Control& control = At(id);
    control.text = std::move(text);
    // The caret goes behind the last character, counted in characters and not bytes. OnEditChange
    // is not called for text set this way.
    control.caret = CharacterCount(control.text);
}

void Dialog::Show(int id, bool shown) {
    At(id).visible = shown;
}

bool Dialog::IsVisible(int id) const {
    const Control* control = Lookup(id);
    return control && control->visible;
}

void Dialog::Enable(int id, bool enabled) {
    At(id).enabled = enabled;
}

bool Dialog::IsEnabled(int id) const {
    const Control* control = Lookup(id);
    return control && control->enabled;
}

void Dialog::SetTextColor(int id, Rgb color) {
    At(id).textColor = color;
}

void Dialog::SetBitmap(int id, int bitmapId) {
    At(id).bitmap = bitmapId;
}

// Each id is queued once, however often it is asked for before the next TakeInvalidated. The 0 for
// the whole dialog is queued like any other id and does not remove the single ids beside it.
void Dialog::Invalidate(int id) {
    if (std::find(invalidated_.begin(), invalidated_.end(), id) == invalidated_.end())
        invalidated_.push_back(id);
}

std::vector<int> Dialog::TakeInvalidated() {
    std::vector<int> taken;
    // The swap empties the queue before the caller repaints, so requests made during that repaint
    // wait for the next call.
    taken.swap(invalidated_);
    return taken;
}

int Dialog::AddItem(int id, std::string text) {
    Control& control = At(id);
    control.items.push_back(std::move(text));
    return static_cast<int>(control.items.size()) - 1;
}

void Dialog::DeleteItem(int id, int index) {
    Control& control = At(id);
    if (index < 0 || index >= static_cast<int>(control.items.size()))
        return;
    control.items.erase(static_cast<std::size_t>(index));
    // The selection has to stay on the same entry as the positions shift: with entry 3 selected,
    // deleting entry 1 moves the selection to 2, and deleting entry 3 itself clears it.
    if (control.selection == index)
        control.selection = kNoSelection;
    else if (control.selection > index)
        --control.selection;
}

void Dialog::SetItems(int id, std::vector<std::string> items) {
    // Clearing first also resets the selection and the first line shown, which would otherwise
    // refer to the old entries.
    ClearItems(id);
    At(id).items = std::move(items);
}

void Dialog::ReorderItems(int id, const std::vector<std::uint32_t>& order) {
    Control& control = At(id);
    // An order of another length cannot be a permutation of the entries, so the list, its
    // selection and its top line stay as they are.
    if (order.size() != control.items.size())
        return;
    control.items.Reorder(order);
    // The old index would now point at a different entry; a screen that wants to keep its
    // selection must select it again after the reorder.
    control.selection = kNoSelection;
    control.topIndex = 0;
}

void Dialog::ClearItems(int id) {
    Control& control = At(id);
    control.items.clear();
    control.selection = kNoSelection;
    control.topIndex = 0;
}

int Dialog::ItemCount(int id) const {
    const Control* control = Lookup(id);
    return control ? static_cast<int>(control->items.size()) : 0;
}

std::string Dialog::ItemText(int id, int index) const {
    const Control* control = Lookup(id);
    if (!control || index < 0 || index >= static_cast<int>(control->items.size()))
        return {};
    return control->items[static_cast<std::size_t>(index)];
}

// Changes the model only: OnSelChange is not called, so a screen may call this inside its own
// handlers without setting off another event.
void Dialog::Select(int id, int index) {
    Control& control = At(id);
    bool inRange = index >= 0 && index < static_cast<int>(control.items.size());
    control.selection = inRange ? index : kNoSelection;
}

int Dialog::Selection(int id) const {
    const Control* control = Lookup(id);
    return control ? control->selection : kNoSelection;
}

int Dialog::FindItem(int id, const std::string& text) const {
    const Control* control = Lookup(id);
    if (!control)
        return kNoSelection;
    // The comparison is exact, including case and spaces; with duplicate texts the lowest index
    // wins.
    for (std::size_t at = 0; at < control->items.size(); ++at) {
        if (control->items[at] == text)
            return static_cast<int>(at);
    }
    return kNoSelection;
}

void Dialog::SetTopIndex(int id, int index) {
    Control& control = At(id);
    // With 10 entries the index is held to 0..9; the inner max keeps the upper bound at 0 for an
    // empty list, where size minus one would be -1 and the clamp would have its bounds reversed.
    control.topIndex =
        std::clamp(index, 0, std::max(0, static_cast<int>(control.items.size()) - 1));
}

int Dialog::TopIndex(int id) const {
    const Control* control = Lookup(id);
    return control ? control->topIndex : 0;
}

void Dialog::LimitText(int id, int characters) {
    Control& control = At(id);
    // A negative limit becomes 0, which means no limit. Text already in the field is not
    // shortened.
    control.textLimit = std::max(0, characters);
}

void Dialog::SetCaret(int id, int position) {
    Control& control = At(id);
    // The upper bound is the character count, so the caret may stand behind the last character but
    // no further.
    control.caret = std::clamp(position, 0, CharacterCount(control.text));
}

int Dialog::Caret(int id) const {
    const Control* control = Lookup(id);
    return control ? control->caret : 0;
}

void Dialog::SetChecked(int id, bool checked) {
    At(id).checked = checked;
}

bool Dialog::IsChecked(int id) const {
    const Control* control = Lookup(id);
    return control && control->checked;
}

void Dialog::SetDate(int id, LedgerDate date) {
    At(id).date = date;
}

LedgerDate Dialog::Date(int id) const {
    const Control* control = Lookup(id);
    return control ? control->date : 0;
}

void Dialog::SetScrollRange(int id, int minimum, int maximum, int page) {
    ScrollState& scroll = At(id).scroll;
    scroll.minimum = minimum;
    scroll.maximum = std::max(minimum, maximum);
    scroll.page = std::max(1, page);
    // The position comes last because Limit() must be asked of the new range and page; a position
    // that no longer fits is pulled to the nearest end.
    scroll.position = std::clamp(scroll.position, scroll.minimum, scroll.Limit());
}

void Dialog::SetScrollPos(int id, int position) {
    ScrollState& scroll = At(id).scroll;
    scroll.position = std::clamp(position, scroll.minimum, scroll.Limit());
}

int Dialog::ScrollPos(int id) const {
    const Control* control = Lookup(id);
    return control ? control->scroll.position : 0;
}

ScrollState Dialog::Scroll(int id) const {
    const Control* control = Lookup(id);
    return control ? control->scroll : ScrollState{};
}

// Looks at the entries directly under each top-level menu, not at the top-level entries themselves
// or at anything nested deeper. Command 0 is never reported as present.
bool Dialog::HasMenuCommand(int command) const {
    if (command == 0)
        return false;
    for (const MenuEntry& menu : menu_) {
        for (const MenuEntry& item : menu.children) {
            if (item.command == command)
                return true;
        }
    }
    return false;
}

// The first entry with the command decides; an unknown command counts as disabled, so callers that
// need to tell the two apart ask HasMenuCommand first.
bool Dialog::IsMenuCommandEnabled(int command) const {
    for (const MenuEntry& menu : menu_) {
        for (const MenuEntry& item : menu.children) {
            if (item.command == command)
                return item.enabled;
        }
    }
    return false;
}

void Dialog::SetTimer(int timerId, int milliseconds) {
    // The period is recorded before the backend is called, so HasTimer already holds when the
    // backend starts the timer. Using a running timer's id again replaces its period.
    timers_[timerId] = milliseconds;
    backend_.StartTimer(*this, timerId, milliseconds);
}

int Dialog::TimerPeriod(int timerId) const {
    auto found = timers_.find(timerId);
    return found == timers_.end() ? 0 : found->second;
}

void Dialog::KillTimer(int timerId) {
    // erase returns 0 for a timer that is not running, so the backend is asked to stop only timers
    // this dialog has started.
    if (timers_.erase(timerId) != 0)
        backend_.StopTimer(*this, timerId);
}

void Dialog::KillAllTimers() {
    // The ids are needed for the backend calls, so the map is emptied only after the loop.
    for (const auto& [timerId, milliseconds] : timers_)
        backend_.StopTimer(*this, timerId);
    timers_.clear();
}

} // namespace tb
