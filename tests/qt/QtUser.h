// A user at the Qt window in tests: a dialog run in its own loop while the user acts on it, keys
// sent to the widget with the focus, and the control that has it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtDeviceWindow.h"
#include "platform/qt/QtDialogPage.h"

namespace tb::testing {

// Runs `dialog` in the window while `user` acts on it from inside the dialog's loop, then closes
// it. A message box that comes up is noted in `boxes` and closed, so a wrong turn fails the test
// instead of waiting for ever.
inline void RunWithUser(QtBackend& backend, Dialog& dialog, const std::function<void()>& user,
                        std::vector<std::string>* boxes = nullptr) {
    QTimer boxCloser;
    QObject::connect(&boxCloser, &QTimer::timeout, [boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (boxes)
                boxes->push_back(box->text().toStdString());
            box->reject();
        }
    });
    boxCloser.start(50);
    std::function<void()> act = [&] {
        // The user acts once the screen waits in its own loop, after its initialisation.
        QtDialogPage* page = backend.window().PageFor(dialog);
        if (!page || !page->loop) {
            QTimer::singleShot(0, act);
            return;
        }
        backend.window().activateWindow();
        QCoreApplication::processEvents();
        const bool active = QApplication::activeWindow() == &backend.window();
        EXPECT_TRUE(active) << "the device window could not be activated";
        if (active)
            user();
        if (!dialog.HasEnded())
            dialog.EndDialog(kResultCancel);
        backend.Refresh(dialog);
    };
    QTimer::singleShot(0, act);
    dialog.DoModal();
}

// A key pressed and released on the widget with the focus, as the window system sends it.
inline void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    if (QWidget* now = QApplication::focusWidget())
        QApplication::sendEvent(now, &release);
}

inline void TypeKeys(const QString& text) {
    for (QChar c : text)
        Press(0, Qt::NoModifier, QString(c));
}

// The control of `dialog` whose widget has the keyboard focus, or kNoFocus.
inline int Focused(QtBackend& backend, Dialog& dialog) {
    QtDialogPage* page = backend.window().PageFor(dialog);
    for (const Control& control : dialog.controls()) {
        if (page && page->WidgetFor(control.id) == QApplication::focusWidget())
            return control.id;
    }
    return kNoFocus;
}

} // namespace tb::testing
