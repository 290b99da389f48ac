// The generic adapter of one dialog: builds a widget per control from the model, copies the model
// into the widgets after every event, and turns widget signals into DialogDriver actions.
#pragma once

#include <functional>
#include <map>

#include <QWidget>

#include "platform/Dialog.h"
#include "platform/DialogDriver.h"

class QEventLoop;

namespace tb {

class QtDialogPage final : public QWidget {
  public:
    // `afterEvent` runs after every action a widget delivered to the dialog.
    QtDialogPage(Dialog& dialog, std::function<void(Dialog&)> afterEvent, QWidget* parent);

    Dialog& dialog() { return dialog_; }
    // Copies the model into the widgets.
    void Sync();
    // The modal loop running this page, when the user drives it.
    QEventLoop* loop = nullptr;

    // The dialog has ended its run: late signals (queued timers, a closing list) are dropped.
    void Detach() { detached_ = true; }
    // Delivers a user action to the dialog unless the page is copying the model or detached.
    void Deliver(const std::function<ActionResult(DialogDriver&)>& action);
    QWidget* WidgetFor(int id) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* Make(const Control& control);
    void SyncControl(const Control& control, QWidget* widget);
    void ApplyFocus();

    Dialog& dialog_;
    std::function<void(Dialog&)> afterEvent_;
    std::map<int, QWidget*> widgets_;
    bool syncing_ = false;
    bool detached_ = false;
    int appliedFocus_ = kNoFocus;
};

} // namespace tb
