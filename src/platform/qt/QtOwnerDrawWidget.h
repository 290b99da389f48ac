// A widget that the dialog paints: owner-drawn buttons and panels, and pictures. It draws the
// keyboard focus as a frame over the dialog's drawing, and Space presses it.
#pragma once

#include <functional>

#include <QWidget>

#include "platform/BitmapPainter.h"
#include "platform/Dialog.h"

namespace tb {

class QtOwnerDrawWidget final : public QWidget {
  public:
    QtOwnerDrawWidget(Dialog& dialog, int id, const BitmapPainter& bitmaps, QWidget* parent);

    // `pressed` runs when the stylus is lifted inside the widget, or Space is pressed on it.
    void OnPressed(std::function<void()> pressed) { pressed_ = std::move(pressed); }
    // The dialog draws in model pixels; the widget is this many percent of them.
    void SetZoom(int percent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    Dialog& dialog_;
    int id_;
    const BitmapPainter& bitmaps_;
    std::function<void()> pressed_;
    int zoom_ = 100;
};

} // namespace tb
