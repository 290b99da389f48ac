// The Qt backend: modal runs in nested event loops (or played from a script), boxes, choosers and
// timers, all around the one device window.
#include "platform/qt/QtBackend.h"

#include <map>
#include <utility>

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>

#include "platform/DialogDriver.h"
#include "platform/qt/QtDeviceWindow.h"
#include "platform/qt/QtDialogPage.h"

namespace tb {

namespace {

// Shows each dialog as a page of one window and keeps the two in step: a change in the model
// arrives at Changed, which copies it to the page and quits the page's event loop once the dialog
// has ended. RunModal opens the page, initialises the dialog, waits in a nested loop and closes
// the page again. With a player set, modal runs, boxes and file choices are handed to it instead,
// and no real timers start.
constexpr const char* kProgramTitle = "Tallybook";
constexpr const char* kCreateQuestion = "This file does not exist. Create it?";

// "Name|*.ext|Other|*.a;*.b||" to "Name (*.ext);;Other (*.a *.b)".
QString ToQtFilter(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList entries;
    // The sample above splits into six parts: the pairs at 0 and 2 become entries, and the empty
    // name at 4 ends the list. A last name without a pattern is ignored.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        entries << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    }
    return entries.join(";;");
}

} // namespace

// Timers of the dialogs the user drives, by dialog and timer id.
struct QtTimers {
    // The dialog's address is part of the key, so two open dialogs can use the same timer id. The
    // window is the parent of the timers; the map only refers to them.
    std::map<std::pair<const Dialog*, int>, QTimer*> running;
};

QtBackend::QtBackend(InputPanel& inputPanel, const QtLook& look, ReplayPlayer* player,
                     QtZoomChoice zoom)
    : inputPanel_(inputPanel), player_(player),
      window_(std::make_unique<QtDeviceWindow>(inputPanel, look, zoom)),
      timers_(std::make_unique<QtTimers>()) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    window_->show();
    // The keyboard goes to the window as it opens (the window system may still keep it where it
    // is).
    window_->activateWindow();
}

QtBackend::~QtBackend() = default;

void QtBackend::Opened(Dialog& dialog) {
    window_->Push(dialog, [this](Dialog& changed) { Changed(changed); });
    window_->SyncChrome();
}

void QtBackend::Closed(Dialog& dialog) {
    window_->Pop(dialog);
}

void QtBackend::Changed(Dialog& dialog) {
    if (QtDialogPage* page = window_->PageFor(dialog)) {
        page->Sync();
        // The loop is null while Init runs, so a dialog that ends there has nothing to quit yet.
        if (dialog.HasEnded() && page->loop)
            page->loop->quit();
    }
    window_->SyncChrome();
    // A scripted run does not wait in RunModal's event loop, so pending events such as repaints
    // are handled here.
    if (player_)
        QCoreApplication::processEvents();
}

int QtBackend::RunModal(Dialog& dialog) {
    if (player_)
        return player_->RunModal(dialog, *this);
    dialog.BeginRun();
    Opened(dialog);
    // The page must exist before Init, because changes made from here on are synced to it.
    DialogDriver(dialog).Init();
    Changed(dialog);
    // Init may already have ended the dialog. Entering the loop then would hang, as a quit sent
    // before exec has no effect.
    if (!dialog.HasEnded()) {
        QEventLoop loop;
        // Each nested dialog has its own loop, so ending the inner one leaves the outer one
        // waiting.
        window_->PageFor(dialog)->loop = &loop;
        loop.exec();
    }
    dialog.KillAllTimers();
    Closed(dialog);
    return dialog.result();
}

void QtBackend::ShowWaitPopup(const std::string& text) {
    // The player is told of the popup, but unlike a message box it still appears in the window.
    if (player_)
        player_->WaitPopup(true, text);
    window_->ShowWait(QString::fromStdString(text));
    // Puts the popup on screen now, since the caller may work for long before an event loop runs
    // again.
    QCoreApplication::processEvents();
}

void QtBackend::HideWaitPopup() {
    if (player_)
        player_->WaitPopup(false, {});
    window_->HideWait();
}

void QtBackend::MessageBox(Dialog* owner, const std::string& text) {
    if (player_)
        return player_->Message(owner, text);
    QMessageBox::information(window_.get(), kProgramTitle, QString::fromStdString(text));
}

bool QtBackend::Question(Dialog* owner, const std::string& text) {
    if (player_)
        return player_->Question(owner, text);
    // Dismissing the box without choosing Yes counts as No.
    return QMessageBox::question(window_.get(), kProgramTitle, QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtBackend::ChooseFile(Dialog* owner, const FileChoice& choice) {
    if (player_)
        return player_->File(owner, choice);
    QFileDialog chooser(window_.get());
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(choice.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user type a name that does not exist yet, which the create question below
    // depends on.
    chooser.setFileMode(choice.save || choice.askCreate ? QFileDialog::AnyFile
                                                        : QFileDialog::ExistingFile);
    chooser.setOption(QFileDialog::DontConfirmOverwrite, !choice.askOverwrite);
    chooser.setNameFilter(ToQtFilter(choice.filter));
    chooser.setDefaultSuffix(QString::fromStdString(choice.defaultExtension));
    chooser.setDirectory(QString::fromStdString(choice.folder));
    if (!choice.defaultName.empty())
        chooser.selectFile(
            QString::fromStdString(choice.defaultName + "." + choice.defaultExtension));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    QString path = chooser.selectedFiles().front();
    // Declining to create the file gives nullopt, the same as cancelling the chooser.
    if (!choice.save && choice.askCreate && !QFileInfo::exists(path) &&
        !Question(owner, kCreateQuestion))
        return std::nullopt;
    return path.toStdString();
}

void QtBackend::StartTimer(Dialog& dialog, int timerId, int milliseconds) {
    // Under a script, timers fire only when a step says so.
    if (player_)
        return;
    // Starting a running timer again replaces it; otherwise the old one would keep firing with no
    // map entry left to stop it.
    StopTimer(dialog, timerId);
    auto* timer = new QTimer(window_.get());
    timer->setInterval(milliseconds);
    Dialog* target = &dialog;
    QObject::connect(timer, &QTimer::timeout, window_.get(), [this, target, timerId] {
        // The page is looked up at every tick, so a tick for a dialog without a page is dropped.
        QtDialogPage* page = window_->PageFor(*target);
        if (page)
            page->Deliver([timerId](DialogDriver& d) { return d.Timer(timerId); });
    });
    timers_->running[{&dialog, timerId}] = timer;
    timer->start();
}

void QtBackend::StopTimer(Dialog& dialog, int timerId) {
    auto found = timers_->running.find({&dialog, timerId});
    if (found == timers_->running.end())
        return;
    found->second->stop();
    // The timer may be stopped from inside its own timeout, so it is deleted only once control is
    // back in the event loop.
    found->second->deleteLater();
    timers_->running.erase(found);
}

void QtBackend::Refresh(Dialog& dialog) {
    Changed(dialog);
    // Called during long work outside the event loop: paint now, take no input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool QtBackend::SaveScreenshot(const std::string& path) {
    // Handles pending events first, so that the picture includes the latest changes.
    QCoreApplication::processEvents();
    return window_->grab().save(QString::fromStdString(path), "PNG");
}

ActionResult QtBackend::Screenshot(const std::string& path) {
    if (!SaveScreenshot(path))
        return ActionResult::Fail("cannot save the screenshot " + path);
    // The player receives these hooks from RunModal only when it is set, so it is not checked
    // here.
    player_->Log({{"event", "screenshot"}, {"path", path}, {"taken", true}});
    return ActionResult::Done();
}

} // namespace tb
