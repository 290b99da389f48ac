// List boxes as a QListView over the control's entries: the selected row and the first row shown
// follow the model. The view asks only the rows it shows for their text, so a list of tens of
// thousands of entries is filled and reordered at the cost of the rows on the screen.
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
