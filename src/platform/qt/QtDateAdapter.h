// Date pickers as QDateEdit with a calendar popup, shown in the regional date order.
#pragma once

#include "platform/qt/QtControlAdapter.h"

namespace tb {

class QtDateAdapter final : public QtControlAdapter {
  public:
    QWidget* Create(const Control& control, QtDialogPage& page) const override;
    void Connect(int id, QWidget& widget, QtDialogPage& page) const override;
    void Sync(const Control& control, QWidget& widget) const override;
};

} // namespace tb
