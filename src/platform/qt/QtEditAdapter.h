// Edit fields as QLineEdit: every edit goes through the dialog's filter; caret, limit, colour.
#pragma once

#include "platform/qt/QtControlAdapter.h"

namespace tb {

class QtEditAdapter final : public QtControlAdapter {
  public:
    QWidget* Create(const Control& control, QtDialogPage& page) const override;
    void Connect(int id, QWidget& widget, QtDialogPage& page) const override;
    void Sync(const Control& control, QWidget& widget) const override;
};

} // namespace tb
