// Edit fields as QLineEdit.
#include "platform/qt/QtEditAdapter.h"

#include <QLineEdit>

#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtWidgetText.h"

namespace tb {

namespace {

// What QLineEdit takes as "no limit".
constexpr int kMaximumLength = 32767;

} // namespace

QWidget* QtEditAdapter::Create(const Control& control, QtDialogPage& page) const {
    auto* edit = new QLineEdit(&page);
    edit->setAlignment(AlignmentOf(control.style));
    if (control.style & kStylePassword)
        edit->setEchoMode(QLineEdit::Password);
    edit->setReadOnly(control.style & kStyleReadOnly);
    return edit;
}

// textEdited reports only the user's edits, not setText, so the text Sync writes does not come
// back as typing.
void QtEditAdapter::Connect(int id, QWidget& widget, QtDialogPage& page) const {
    auto* edit = static_cast<QLineEdit*>(&widget);
    QObject::connect(
        edit, &QLineEdit::textEdited, &page, [page = &page, id, edit](const QString& text) {
            // Read before the dialog handles the edit, while the field still has the caret the
            // user's edit left.
            int caret = edit->cursorPosition();
            page->Deliver([&](DialogDriver& d) { return d.Type(id, text.toStdString(), caret); });
        });
}

void QtEditAdapter::Sync(const Control& control, QWidget& widget) const {
    auto& edit = static_cast<QLineEdit&>(widget);
    // Set before the text, since QLineEdit cuts its content to the limit. A limit of 0 or less
    // means none.
    edit.setMaxLength(control.textLimit > 0 ? control.textLimit : kMaximumLength);
    QString text = ToQString(control.text);
    // Rewritten only when different, because setText drops the selection and the undo history. If
    // the model refused a typed character, the texts differ here and the field returns to the
    // model's text and caret.
    if (edit.text() != text) {
        edit.setText(text);
        edit.setCursorPosition(control.caret);
    } else if (!edit.hasSelectedText() && edit.cursorPosition() != control.caret) {
        // Text selected by Tab stays selected, so typing replaces it.
        edit.setCursorPosition(control.caret);
    }
    SetTextColor(edit, control.textColor);
}

} // namespace tb
