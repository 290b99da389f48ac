// Four rows of keys; each press becomes a key event for the widget with the focus.
#include "platform/qt/QtKeyboardPanel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace tb {

namespace {

constexpr const char* kRows[] = {"1234567890-", "qwertyuiop", "asdfghjkl", "zxcvbnm,."};
constexpr int kSpaceStretch = 3;
constexpr int kKeyHeight = 18;

} // namespace

QtKeyboardPanel::QtKeyboardPanel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, QColor(200, 214, 234));
    setPalette(shade);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(1);
    auto addKey = [this](QHBoxLayout* row, const QString& label, int key, const QString& text,
                         int stretch = 1) {
        auto* button = new QToolButton(this);
        button->setText(label);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedHeight(kKeyHeight);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QToolButton::clicked, this, [this, key, text] { Type(key, text); });
        row->addWidget(button, stretch);
    };
    for (int index = 0; index < 4; ++index) {
        auto* row = new QHBoxLayout;
        row->setSpacing(1);
        for (QChar c : QString(kRows[index]))
            addKey(row, QString(c), QKeySequence(QString(c).toUpper())[0].key(), QString(c));
        if (index == 2)
            addKey(row, QStringLiteral("<-"), Qt::Key_Backspace, QString());
        if (index == 3)
            addKey(row, QStringLiteral("space"), Qt::Key_Space, QStringLiteral(" "), kSpaceStretch);
        rows->addLayout(row);
    }
}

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
