// Drop-down lists as a QComboBox that reports the pick, then the closing of its list.
#pragma once

#include "platform/qt/QtControlAdapter.h"

namespace tb {

class QtDropDownAdapter final : public QtControlAdapter {
  public:
    QWidget* Create(const Control& control, QtDialogPage& page) const override;
    void Connect(int id, QWidget& widget, QtDialogPage& page) const override;
    void Sync(const Control& control, QWidget& widget) const override;
};

} // namespace tb
