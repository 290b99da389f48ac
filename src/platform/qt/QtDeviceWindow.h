// The device window: a 240-pixel-wide screen on which dialog pages stack, the on-screen keyboard
// panel above the menu bar, the menu bar at the bottom and the wait popup on top; the whole of it
// zoomed (Ctrl++, Ctrl+-, Ctrl+0) so the handheld's screen is readable on a desktop display.
#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "platform/Dialog.h"
#include "platform/SystemServices.h"
#include "platform/qt/QtLook.h"
#include "platform/qt/QtZoom.h"

class QLabel;
class QMenuBar;
class QToolButton;

namespace tb {

class QtDialogPage;
class QtKeyboardPanel;

class QtDeviceWindow final : public QWidget {
  public:
    // Sizes in pixels at 100 %.
    static constexpr int kScreenHeight = 255; // a 157-unit form
    static constexpr int kMenuBarHeight = 26;

    QtDeviceWindow(InputPanel& inputPanel, const QtLook& look, QtZoomChoice zoom = {});

    // A page for the dialog on top of the others; `afterEvent` runs after each user action.
    QtDialogPage& Push(Dialog& dialog, std::function<void(Dialog&)> afterEvent);
    void Pop(Dialog& dialog);
    QtDialogPage* PageFor(const Dialog& dialog) const;
    QtDialogPage* Top() const { return pages_.empty() ? nullptr : pages_.back(); }

    // Shows the top dialog's menu bar and the keyboard panel as the platform state says.
    void SyncChrome();
    void ShowWait(const QString& text);
    void HideWait();

    // The zoom in percent, and changing it: the window and everything on it are laid out again.
    int zoom() const { return zoom_; }
    void SetZoom(int percent);
    // The keyboard's zoom commands: a step up or down, or back to the zoom it opens at; the
    // result is kept in the registry file when the window was given one.
    void ZoomBy(int steps);
    void ResetZoom();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void RebuildMenu(const MenuBar& menu);
    void AddZoomKeys();
    // The zoom when nothing is kept: fitting the screen, or 100 %.
    int StartZoom() const;
    void KeepZoom(bool kept);

    InputPanel& inputPanel_;
    QtLook look_;
    QtZoomChoice zoomChoice_;
    int zoom_ = kNoZoom;
    QWidget* screen_;
    QtKeyboardPanel* keyboard_;
    QMenuBar* menuBar_;
    QToolButton* keyboardButton_;
    QLabel* wait_;
    std::vector<QtDialogPage*> pages_;
    const Dialog* menuOwner_ = nullptr;
    std::size_t menuSize_ = 0;
};

} // namespace tb
