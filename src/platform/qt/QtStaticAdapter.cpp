// Texts as QLabel.
#include "platform/qt/QtStaticAdapter.h"

#include <QLabel>

#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtWidgetText.h"

namespace tb {

// Shows a control's text in a QLabel: the alignment is set at creation, while a sync refreshes
// wrapping, text and colour and refits the font of a one-line label.
QWidget* QtStaticAdapter::Create(const Control& control, QtDialogPage& page) const {
    auto* label = new QLabel(&page);
    label->setAlignment(AlignmentOf(control.style));
    return label;
}

void QtStaticAdapter::Sync(const Control& control, QWidget& widget) const {
    auto& label = static_cast<QLabel&>(widget);
    const bool wraps = control.rect.height() > kOneLineHeight;
    label.setWordWrap(wraps);
    QString text = ToQString(control.text);
    if (label.text() != text)
        label.setText(text);
    if (!wraps) {
        // The fit starts from the page's font, not the label's present one, so a label shrunk for
        // a long text grows back for a short one.
        const QFont font =
            FontToFit(PageFontFor(label, control.style), label.contentsRect().width(),
                      [&](const QFontMetrics& metrics) { return metrics.horizontalAdvance(text); });
        if (label.font() != font)
            label.setFont(font);
    }
    SetTextColor(label, control.textColor);
}

} // namespace tb
