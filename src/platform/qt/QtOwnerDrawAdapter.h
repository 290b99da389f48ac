// Owner-drawn buttons and panels, and pictures, as a widget the dialog paints.
#pragma once

#include "platform/DialogDriver.h"
#include "platform/qt/QtControlAdapter.h"

namespace tb {

class QtOwnerDrawAdapter final : public QtControlAdapter {
  public:
    // The driver action a tap on the widget becomes (a click for buttons, a tap for pictures).
    using Press = ActionResult (DialogDriver::*)(int id);
    explicit QtOwnerDrawAdapter(Press press) : press_(press) {}

    QWidget* Create(const Control& control, QtDialogPage& page) const override;
    void Connect(int id, QWidget& widget, QtDialogPage& page) const override;
    void Sync(const Control& control, QWidget& widget) const override;

  private:
    Press press_;
};

} // namespace tb
