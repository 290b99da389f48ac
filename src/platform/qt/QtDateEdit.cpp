// Tab, focus and separator handling of the date field.
#include "platform/qt/QtDateEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace tb {

bool QtDateEdit::event(QEvent* event) {
    // Tab goes to the next control of the dialog, not to the next part of the date: the parts
    // are reached with the arrow keys and the separator, as in other desktop date fields.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const bool back = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (plain && (back || key->key() == Qt::Key_Tab))
            return QWidget::focusNextPrevChild(!back);
    }
    return QDateEdit::event(event);
}

void QtDateEdit::focusInEvent(QFocusEvent* event) {
    advanced_ = false;
    // Qt selects the last part when Shift+Tab arrives; typing a date starts with its first.
    if (event->reason() != Qt::BacktabFocusReason)
        return QDateEdit::focusInEvent(event);
    QFocusEvent forward(QEvent::FocusIn, Qt::TabFocusReason);
    QDateEdit::focusInEvent(&forward);
}

void QtDateEdit::keyPressEvent(QKeyEvent* event) {
    // A full part ("05") moves on by itself; the separator typed after it then moves nowhere
    // instead of skipping the next part.
    const QString text = event->text();
    const bool one = text.size() == 1;
    const bool separator = one && text[0].isPrint() && !text[0].isLetterOrNumber();
    if (separator && advanced_) {
        advanced_ = false;
        return event->accept();
    }
    const int before = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    advanced_ = one && text[0].isDigit() && currentSectionIndex() != before;
}

} // namespace tb
