// The toolkit-neutral dialog: a template's controls by id, the events a screen reacts to, and the
// calls a screen makes. Every screen derives from it; a backend shows it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/DialogBackend.h"
#include "platform/DialogTemplate.h"
#include "platform/Surface.h"

namespace tb {

// An owner-draw request: paint control `id` on `surface`, whose origin is the control's top-left
// corner; `rect` is the control's area (0, 0, width, height).
struct DrawItem {
    int id = 0;
    Surface& surface;
    Rect rect;
    Font font;
    Rgb textColor = kBlack;
};

inline constexpr int kNoFocus = 0;

class Dialog {
  public:
    // Texts and the caption the template names by string id are loaded through `strings`; without
    // it they stay as the template writes them.
    Dialog(DialogBackend& backend, const DialogTemplate& layout, StringLoader strings = nullptr);
    virtual ~Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // --- Running ---------------------------------------------------------------------------
    int DoModal() { return backend_.RunModal(*this); }
    void EndDialog(int result);
    bool HasEnded() const { return ended_; }
    int result() const { return result_; }
    // Clears the end state; backends call it when a run starts.
    void BeginRun();
    DialogBackend& backend() { return backend_; }

    int id() const { return id_; }
    const std::string& caption() const { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    // Place and size in pixels of the screen.
    Rect rect() const { return rect_; }
    Font font() const { return Font{}; }

    // --- Controls --------------------------------------------------------------------------
    Control* FindControl(int id);
    const Control* FindControl(int id) const;
    const std::vector<Control>& controls() const { return controls_; }
    // The first id used that the dialog does not have, then 0; a screen bug the scripted backend
    // reports.
    int TakeMissingControl();

    std::string Text(int id) const;
    void SetText(int id, std::string text);
    void Show(int id, bool shown);
    bool IsVisible(int id) const;
    void Enable(int id, bool enabled);
    bool IsEnabled(int id) const;
    void SetTextColor(int id, Rgb color);
    void SetBitmap(int id, int bitmapId);
    // Model focus: the field the keyboard types into. Handlers never depend on widget focus.
    void SetFocus(int id) { focus_ = id; }
    int focus() const { return focus_; }
    // A screen whose picture is worth keeping (a chart) lets the user save it as an image.
    void AllowImageExport() { exportsImage_ = true; }
    bool exportsImage() const { return exportsImage_; }
    // Asks the backend to repaint an owner-drawn control (0: the whole dialog).
    void Invalidate(int id = 0);
    // Ids repainted since the last call; 0 stands for everything.
    std::vector<int> TakeInvalidated();

    // Drop-down lists and list boxes.
    int AddItem(int id, std::string text);
    // Replaces every entry at once, as ClearItems and an AddItem each would: long lists are filled
    // without a control lookup per entry.
    void SetItems(int id, std::vector<std::string> items);
    // Puts the entries in a new order, entry order[0] first (a permutation of their positions);
    // the selection is cleared and the first line shown is the first entry.
    void ReorderItems(int id, const std::vector<std::uint32_t>& order);
    void DeleteItem(int id, int index);
    void ClearItems(int id);
    int ItemCount(int id) const;
    std::string ItemText(int id, int index) const;
    // kNoSelection clears the selection; out-of-range indexes also clear it.
    void Select(int id, int index);
    int Selection(int id) const;
    // The index of the first entry with exactly this text, or kNoSelection.
    int FindItem(int id, const std::string& text) const;
    void SetTopIndex(int id, int index);
    int TopIndex(int id) const;

    // Edit fields.
    void LimitText(int id, int characters);
    void SetCaret(int id, int position);
    int Caret(int id) const;

    // Check boxes and radio buttons.
    void SetChecked(int id, bool checked);
    bool IsChecked(int id) const;

    // Date pickers.
    void SetDate(int id, LedgerDate date);
    LedgerDate Date(int id) const;

    // Scroll bars.
    void SetScrollRange(int id, int minimum, int maximum, int page);
    void SetScrollPos(int id, int position);
    int ScrollPos(int id) const;
    ScrollState Scroll(int id) const;

    // --- Menu bar, timers, messages --------------------------------------------------------
    void SetMenuBar(MenuBar menu) { menu_ = std::move(menu); }
    const MenuBar& menuBar() const { return menu_; }
    bool HasMenuCommand(int command) const;
    bool IsMenuCommandEnabled(int command) const;

    void SetTimer(int timerId, int milliseconds);
    void KillTimer(int timerId);
    bool HasTimer(int timerId) const { return timers_.count(timerId) != 0; }
    // The period in milliseconds of a running timer; 0 when it is not running.
    int TimerPeriod(int timerId) const;
    const std::map<int, int>& timers() const { return timers_; }
    void KillAllTimers();

    void MessageBox(const std::string& text) { backend_.MessageBox(this, text); }
    bool Question(const std::string& text) { return backend_.Question(this, text); }
    std::optional<std::string> ChooseFile(const FileChoice& choice) {
        return backend_.ChooseFile(this, choice);
    }

  protected:
    // --- Events (the DialogDriver delivers them) -------------------------------------------
    // Before the first display.
    virtual void OnInitDialog() {}
    // Push and owner-drawn buttons, check boxes and radio buttons (after their state changed),
    // and menu commands.
    virtual void OnCommand(int /*id*/) {}
    virtual void OnSelChange(int /*id*/) {}
    virtual void OnDropDownClosed(int /*id*/) {}
    // The text of edit `id` has changed (Text(id) is the new one); false refuses it, and the
    // earlier text and caret are put back.
    virtual bool OnEditChange(int /*id*/) { return true; }
    virtual void OnDateClosed(int /*id*/) {}
    virtual void OnTimer(int /*timerId*/) {}
    // The bar's position already follows the request (ScrollPos).
    virtual void OnScroll(int /*id*/, ScrollRequest /*request*/) {}
    // Taps on pictures and texts.
    virtual void OnTap(int /*id*/) {}
    // A tap at a point of the dialog (pixels) on its background or on a text: a screen that draws
    // on its background takes it and returns true; otherwise a text gets it as OnTap.
    virtual bool OnTapPoint(Point /*point*/) { return false; }
    virtual void OnDrawItem(DrawItem& /*item*/) {}
    // Paints the dialog background, under the controls.
    virtual void OnPaint(Surface& /*surface*/) {}
    // Enter, and the platform's OK action.
    virtual void OnOK() { EndDialog(kResultOk); }
    virtual void OnCancel() { EndDialog(kResultCancel); }
    // The window's close button; Escape's cancel unless a screen tells them apart.
    virtual void OnClose() { OnCancel(); }
    virtual void OnHelp() {}

  private:
    friend class DialogDriver;

    Control& At(int id);
    const Control* Lookup(int id) const;

    DialogBackend& backend_;
    int id_;
    std::string caption_;
    Rect rect_;
    std::vector<Control> controls_;
    MenuBar menu_;
    std::map<int, int> timers_; // id -> milliseconds
    std::vector<int> invalidated_;
    int focus_ = kNoFocus;
    bool ended_ = false;
    bool exportsImage_ = false;
    int result_ = 0;
    mutable int missingControl_ = 0;
    Control spare_{ControlTemplate{}}; // what a missing id reaches
};

} // namespace tb
