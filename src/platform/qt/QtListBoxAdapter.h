// List boxes as QListWidget: the selected row and the first row shown follow the model.
#pragma once

#include "platform/qt/QtControlAdapter.h"

namespace tb {

class QtListBoxAdapter final : public QtControlAdapter {
  public:
    QWidget* Create(const Control& control, QtDialogPage& page) const override;
    void Connect(int id, QWidget& widget, QtDialogPage& page) const override;
    void Sync(const Control& control, QWidget& widget) const override;
};

} // namespace tb
