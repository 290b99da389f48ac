// Owner-drawn controls and pictures as QtOwnerDrawWidget.
#include "platform/qt/QtOwnerDrawAdapter.h"

#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtOwnerDrawWidget.h"

namespace tb {

// Builds the widget that the dialog paints itself, sends a press on it through the page as the
// driver action the adapter was constructed with, and answers a sync with a repaint, since the
// widget keeps no copy of the control.
QWidget* QtOwnerDrawAdapter::Create(const Control& control, QtDialogPage& page) const {
    return new QtOwnerDrawWidget(page.dialog(), control.id, page.look().bitmaps, &page);
}

void QtOwnerDrawAdapter::Connect(int id, QWidget& widget, QtDialogPage& page) const {
    static_cast<QtOwnerDrawWidget&>(widget).OnPressed([page = &page, id, press = press_] {
        page->Deliver([&](DialogDriver& d) { return (d.*press)(id); });
    });
}

void QtOwnerDrawAdapter::Sync(const Control& /*control*/, QWidget& widget) const {
    widget.update();
}

} // namespace tb
