// Push buttons as QPushButton.
#include "platform/qt/QtButtonAdapter.h"

#include <QPushButton>

#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtWidgetText.h"

namespace tb {

// Creates a bare push button whose caption comes later from Sync, and sends its clicks through the
// page to the dialog driver as Click with the control's id.
QWidget* QtButtonAdapter::Create(const Control& /*control*/, QtDialogPage& page) const {
    auto* button = new QPushButton(&page);
    return button;
}

void QtButtonAdapter::Connect(int id, QWidget& widget, QtDialogPage& page) const {
    QObject::connect(
        static_cast<QPushButton*>(&widget), &QPushButton::clicked, &page,
        [page = &page, id] { page->Deliver([id](DialogDriver& d) { return d.Click(id); }); });
}

void QtButtonAdapter::Sync(const Control& control, QWidget& widget) const {
    auto& button = static_cast<QPushButton&>(widget);
    QString text = ToQString(control.text);
    // Sync can run after any change in the dialog, so an unchanged caption is left alone.
    if (button.text() != text)
        button.setText(text);
}

} // namespace tb
