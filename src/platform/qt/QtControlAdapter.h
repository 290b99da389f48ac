// One kind of control as a Qt widget: made from the model, wired to the dialog, kept in step.
#pragma once

#include "platform/Control.h"

class QWidget;

namespace tb {

class QtDialogPage;

// Adapters hold no state of their own: one instance serves every control of its kind.
class QtControlAdapter {
  public:
    virtual ~QtControlAdapter() = default;

    // A new widget for the control, a child of the page, before the model is copied into it.
    virtual QWidget* Create(const Control& control, QtDialogPage& page) const = 0;
    // Turns the widget's signals into actions the page delivers to the dialog.
    virtual void Connect(int /*id*/, QWidget& /*widget*/, QtDialogPage& /*page*/) const {}
    // Copies the control's state into its widget; the page copies visibility and enabled state.
    virtual void Sync(const Control& control, QWidget& widget) const = 0;
};

} // namespace tb
