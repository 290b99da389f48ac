// What a dialog asks of the toolkit: modal runs, the modeless popup, message boxes, questions,
// file choosers and timers. The scripted and the Qt backend implement it.
#pragma once

#include <optional>
#include <string>

namespace tb {

class Dialog;

// Results of a modal run; screens returning a choice use their own values.
inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;

struct FileChoice {
    bool save = false;       // a save choice; otherwise an open choice
    std::string filter;      // "Name|*.ext||" pairs as in the resources
    std::string defaultName; // without extension
    std::string defaultExtension;
    std::string folder; // start folder
    bool hideReadOnly = false;
    bool askOverwrite = false; // save: confirm replacing an existing file
    bool askCreate = false;    // open: confirm creating a missing file
};

class DialogBackend {
  public:
    virtual ~DialogBackend() = default;
    // Shows the dialog and returns when it has ended, with its result.
    virtual int RunModal(Dialog& dialog) = 0;
    // The one modeless popup ("Tallybook is calculating"): a borderless box of 140 x 28 pixels at
    // x 50, y 140 with one centred text, on top of every window and without parent. Showing it
    // again replaces the text; hiding it when hidden does nothing.
    virtual void ShowWaitPopup(const std::string& text) = 0;
    virtual void HideWaitPopup() = 0;
    // An information box with OK.
    virtual void MessageBox(Dialog* owner, const std::string& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool Question(Dialog* owner, const std::string& text) = 0;
    // The chosen full path, or nullopt when the user cancelled.
    virtual std::optional<std::string> ChooseFile(Dialog* owner, const FileChoice& choice) = 0;
    virtual void StartTimer(Dialog& dialog, int timerId, int milliseconds) = 0;
    virtual void StopTimer(Dialog& dialog, int timerId) = 0;
    // The dialog's state changed outside an event (for example while a long task runs): show it.
    virtual void Refresh(Dialog& dialog) = 0;
};

} // namespace tb
