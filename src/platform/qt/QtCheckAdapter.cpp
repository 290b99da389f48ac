// Check boxes and radio buttons.
#include "platform/qt/QtCheckAdapter.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>

#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtWidgetText.h"

namespace tb {

namespace {

// Room taken by the indicator of a check box or radio button, left of its text.
constexpr int kIndicatorWidth = 22;

// Breaks text into lines that fit width, at spaces, for buttons that cannot wrap themselves.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    QString wrapped, line;
    for (const QString& word : text.split(' ')) {
        QString candidate = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            wrapped += (wrapped.isEmpty() ? "" : "\n") + line;
            line = word;
        } else {
            line = candidate;
        }
    }
    return wrapped + (wrapped.isEmpty() ? "" : "\n") + line;
}

} // namespace

QWidget* QtCheckAdapter::Create(const Control& /*control*/, QtDialogPage& page) const {
    QAbstractButton* button = nullptr;
    if (look_ == Look::Radio) {
        auto* radio = new QRadioButton(&page);
        // The dialog unticks the rest of the group itself.
        radio->setAutoExclusive(false);
        button = radio;
    } else {
        button = new QCheckBox(&page);
    }
    return button;
}

void QtCheckAdapter::Connect(int id, QWidget& widget, QtDialogPage& page) const {
    // A radio button is only ever ticked by a click.
    QObject::connect(static_cast<QAbstractButton*>(&widget), &QAbstractButton::clicked, &page,
                     [page = &page, id, radio = look_ == Look::Radio](bool checked) {
                         page->Deliver(
                             [&](DialogDriver& d) { return d.Check(id, radio || checked); });
                     });
}

void QtCheckAdapter::Sync(const Control& control, QWidget& widget) const {
    auto& button = static_cast<QAbstractButton&>(widget);
    QString text = ToQString(control.text);
    if (control.rect.height() > kOneLineHeight)
        text = WrapToWidth(text, button.fontMetrics(), button.width() - kIndicatorWidth);
    if (button.text() != text)
        button.setText(text);
    button.setChecked(control.checked);
}

} // namespace tb
