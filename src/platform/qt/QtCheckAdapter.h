// Check boxes and radio buttons as QCheckBox and QRadioButton; the dialog keeps radio groups.
#pragma once

#include "platform/qt/QtControlAdapter.h"

namespace tb {

class QtCheckAdapter final : public QtControlAdapter {
  public:
    enum class Look { CheckBox, Radio };
    explicit QtCheckAdapter(Look look) : look_(look) {}

    QWidget* Create(const Control& control, QtDialogPage& page) const override;
    void Connect(int id, QWidget& widget, QtDialogPage& page) const override;
    void Sync(const Control& control, QWidget& widget) const override;

  private:
    Look look_;
};

} // namespace tb
