// Push buttons as QPushButton: a click is the button's command.
#pragma once

#include "platform/qt/QtControlAdapter.h"

namespace tb {

class QtButtonAdapter final : public QtControlAdapter {
  public:
    QWidget* Create(const Control& control, QtDialogPage& page) const override;
    void Connect(int id, QWidget& widget, QtDialogPage& page) const override;
    void Sync(const Control& control, QWidget& widget) const override;
};

} // namespace tb
