// The Qt 6 backend: one generic adapter that shows any dialog of the model in the 240-pixel device
// window (zoomed for the desktop), with the menu bar at the bottom and the on-screen keyboard
// panel. No Qt type leaks out.
#pragma once

#include <memory>
#include <string>

#include "platform/DialogBackend.h"
#include "platform/ReplayPlayer.h"
#include "platform/SystemServices.h"
#include "platform/qt/QtLook.h"
#include "platform/qt/QtZoom.h"

namespace tb {

class QtDeviceWindow;
struct QtTimers;

class QtBackend final : public DialogBackend, private ReplayHooks {
  public:
    // A QApplication must exist; `look` carries the program's bitmaps and regional settings.
    // With a player, dialogs play its script instead of waiting for the user, and message boxes,
    // questions and file choosers take the script's answers. `zoom` says how the window chooses
    // its zoom (by default 100 %, nothing kept).
    QtBackend(InputPanel& inputPanel, const QtLook& look, ReplayPlayer* player = nullptr,
              QtZoomChoice zoom = {});
    ~QtBackend() override;

    int RunModal(Dialog& dialog) override;
    void ShowWaitPopup(const std::string& text) override;
    void HideWaitPopup() override;
    void MessageBox(Dialog* owner, const std::string& text) override;
    bool Question(Dialog* owner, const std::string& text) override;
    std::optional<std::string> ChooseFile(Dialog* owner, const FileChoice& choice) override;
    void StartTimer(Dialog& dialog, int timerId, int milliseconds) override;
    void StopTimer(Dialog& dialog, int timerId) override;
    void Refresh(Dialog& dialog) override;

    // Renders the device window as it shows now into a PNG file; false when it cannot be saved.
    [[nodiscard]] bool SaveScreenshot(const std::string& path);
    QtDeviceWindow& window() { return *window_; }

  private:
    void Opened(Dialog& dialog) override;
    void Closed(Dialog& dialog) override;
    void Changed(Dialog& dialog) override;
    ActionResult Screenshot(const std::string& path) override;

    InputPanel& inputPanel_;
    ReplayPlayer* player_;
    std::unique_ptr<QtDeviceWindow> window_;
    std::unique_ptr<QtTimers> timers_;
};

} // namespace tb
