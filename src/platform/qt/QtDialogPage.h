// The generic page of one dialog: builds a widget per control through its kind's adapter, copies
// the model into the widgets after every event, delivers widget signals as DialogDriver actions,
// and moves the keyboard focus in the model's Tab order.
#pragma once

#include <functional>
#include <map>

#include <QWidget>

#include "platform/Dialog.h"
#include "platform/DialogDriver.h"
#include "platform/qt/QtLook.h"

class QEventLoop;

namespace tb {

class QtDialogPage final : public QWidget {
  public:
    // `afterEvent` runs after every action a widget delivered to the dialog.
    // `zoom` is the window's, in percent.
    QtDialogPage(Dialog& dialog, std::function<void(Dialog&)> afterEvent, const QtLook& look,
                 int zoom, QWidget* parent);

    Dialog& dialog() { return dialog_; }
    const QtLook& look() const { return look_; }
    // Copies the model into the widgets.
    void Sync();
    // Gives the page the keyboard: the widget of the model's focus, else the page itself, so keys
    // never reach a page beneath it.
    void TakeKeyboard();
    // Places and sizes the page and its widgets, and sets their fonts, at a zoom (percent).
    void SetZoom(int percent);
    int zoom() const { return zoom_; }
    // The modal loop running this page, when the user drives it.
    QEventLoop* loop = nullptr;

    // The dialog has ended its run: late signals (queued timers, a closing list) are dropped.
    void Detach() { detached_ = true; }
    // Delivers a user action to the dialog unless the page is copying the model or detached.
    void Deliver(const std::function<ActionResult(DialogDriver&)>& action);
    // A change of the model's view state that is no dialog event (a list scrolled by hand),
    // dropped like an action while the page is copying the model or detached.
    void UpdateQuietly(const std::function<void(Dialog&)>& change);
    QWidget* WidgetFor(int id) const;
    // The page as it shows now, at its zoom, into a PNG file; false when it cannot be written.
    [[nodiscard]] bool SaveImage(const QString& path);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A tap on the page's own drawing (or on a text over it) goes to the model as a tap at a point.
    void mousePressEvent(QMouseEvent* event) override;
    // Screens that allow it offer to save their picture as a PNG image.
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab, from any widget of the page: the next stop of the model's order.
    bool focusNextPrevChild(bool next) override;

  private:
    QWidget* Make(const Control& control);
    void Layout();
    bool Accepting() const { return !syncing_ && !detached_; }
    void ApplyFocus();
    // Asks where, then saves the page as a PNG image.
    void ExportImage();

    Dialog& dialog_;
    std::function<void(Dialog&)> afterEvent_;
    QtLook look_;
    std::map<int, QWidget*> widgets_;
    bool syncing_ = false;
    bool detached_ = false;
    int appliedFocus_ = kNoFocus;
    int zoom_;
};

} // namespace tb
