// Texts as QLabel.
#include "platform/qt/QtStaticAdapter.h"

#include <QLabel>

#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtWidgetText.h"

namespace tb {

QWidget* QtStaticAdapter::Create(const Control& control, QtDialogPage& page) const {
    auto* label = new QLabel(&page);
    label->setAlignment(AlignmentOf(control.style));
    return label;
}

void QtStaticAdapter::Sync(const Control& control, QWidget& widget) const {
    auto& label = static_cast<QLabel&>(widget);
    label.setWordWrap(control.rect.height() > kOneLineHeight);
    QString text = ToQString(control.text);
    if (label.text() != text)
        label.setText(text);
    SetTextColor(label, control.textColor);
}

} // namespace tb
