// The device window: a 240-pixel-wide screen on which dialog pages stack, the on-screen keyboard
// panel above the menu bar, the menu bar at the bottom and the wait popup on top.
#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "platform/Dialog.h"
#include "platform/SystemServices.h"
#include "platform/qt/QtLook.h"

class QLabel;
class QMenuBar;

namespace tb {

class QtDialogPage;
class QtKeyboardPanel;

class QtDeviceWindow final : public QWidget {
  public:
    static constexpr int kScreenHeight = 255; // a 157-unit form
    static constexpr int kMenuBarHeight = 26;

    QtDeviceWindow(InputPanel& inputPanel, const QtLook& look);

    // A page for the dialog on top of the others; `afterEvent` runs after each user action.
    QtDialogPage& Push(Dialog& dialog, std::function<void(Dialog&)> afterEvent);
    void Pop(Dialog& dialog);
    QtDialogPage* PageFor(const Dialog& dialog) const;
    QtDialogPage* Top() const { return pages_.empty() ? nullptr : pages_.back(); }

    // Shows the top dialog's menu bar and the keyboard panel as the platform state says.
    void SyncChrome();
    void ShowWait(const QString& text);
    void HideWait();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void RebuildMenu(const MenuBar& menu);

    InputPanel& inputPanel_;
    QtLook look_;
    QWidget* screen_;
    QtKeyboardPanel* keyboard_;
    QMenuBar* menuBar_;
    QLabel* wait_;
    std::vector<QtDialogPage*> pages_;
    const Dialog* menuOwner_ = nullptr;
    std::size_t menuSize_ = 0;
};

} // namespace tb
