// Texts as QLabel: alignment, wrapping when taller than a line, text colour.
#pragma once

#include "platform/qt/QtControlAdapter.h"

namespace tb {

class QtStaticAdapter final : public QtControlAdapter {
  public:
    QWidget* Create(const Control& control, QtDialogPage& page) const override;
    void Sync(const Control& control, QWidget& widget) const override;
};

} // namespace tb
