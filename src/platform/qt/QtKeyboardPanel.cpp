// Four rows of keys; each press becomes a key event for the widget with the focus.
#include "platform/qt/QtKeyboardPanel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/QtZoom.h"

namespace tb {

namespace {

constexpr const char* kRows[] = {"1234567890-", "qwertyuiop", "asdfghjkl", "zxcvbnm,."};
constexpr int kSpaceStretch = 3;
// Four rows of 18, three gaps of 1 and two margins of 2 make 79 pixels, which fits kHeight (80).
// Changing one of these sizes or adding a row means checking that sum.
constexpr int kKeyHeight = 18;
constexpr int kMargin = 2;
constexpr int kGap = 1;

} // namespace

QtKeyboardPanel::QtKeyboardPanel(QWidget* parent) : QWidget(parent) {
    // Neither the panel nor its keys take the focus; otherwise a click would make the key itself
    // the target of Type.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, QColor(200, 214, 234));
    setPalette(shade);
    auto* rows = new QVBoxLayout(this);
    auto addKey = [this](QHBoxLayout* row, const QString& label, int key, const QString& text,
                         int stretch = 1) {
        auto* button = new QToolButton(this);
        button->setText(label);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QToolButton::clicked, this, [this, key, text] { Type(key, text); });
        row->addWidget(button, stretch);
    };
    for (int index = 0; index < 4; ++index) {
        auto* row = new QHBoxLayout;
        // The key code comes from the upper-case character and the text stays as listed: "q" sends
        // Qt::Key_Q with the text "q", so letters arrive in lower case.
        for (QChar c : QString(kRows[index]))
            addKey(row, QString(c), QKeySequence(QString(c).toUpper())[0].key(), QString(c));
        if (index == 2)
            addKey(row, QStringLiteral("<-"), Qt::Key_Backspace, QString());
        if (index == 3)
            addKey(row, QStringLiteral("space"), Qt::Key_Space, QStringLiteral(" "), kSpaceStretch);
        rows->addLayout(row);
    }
    SetZoom(kNoZoom);
}

// Only heights, gaps and margins are set; the widths follow from the panel's width and each key's
// stretch.
void QtKeyboardPanel::SetZoom(int percent) {
    const int margin = ZoomLength(kMargin, percent);
    const int gap = ZoomLength(kGap, percent);
    // The cast relies on the constructor having installed a QVBoxLayout.
    auto* rows = static_cast<QVBoxLayout*>(layout());
    rows->setContentsMargins(margin, margin, margin, margin);
    rows->setSpacing(gap);
    for (int index = 0; index < rows->count(); ++index) {
        if (QLayout* row = rows->itemAt(index)->layout())
            row->setSpacing(gap);
    }
    for (QToolButton* key : findChildren<QToolButton*>())
        key->setFixedHeight(ZoomLength(kKeyHeight, percent));
}

// With no focused widget the key is dropped. sendEvent delivers before it returns, so both events
// can live on the stack, and the press is fully handled before the release is sent.
void QtKeyboardPanel::Type(int key, const QString& text) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

} // namespace tb
