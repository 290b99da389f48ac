// A widget that the dialog paints: owner-drawn buttons and panels, and pictures.
#pragma once

#include <functional>

#include <QWidget>

#include "platform/BitmapPainter.h"
#include "platform/Dialog.h"

namespace tb {

class QtOwnerDrawWidget final : public QWidget {
  public:
    QtOwnerDrawWidget(Dialog& dialog, int id, const BitmapPainter& bitmaps, QWidget* parent);

    // `pressed` runs when the stylus is lifted inside the widget.
    void OnPressed(std::function<void()> pressed) { pressed_ = std::move(pressed); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Dialog& dialog_;
    int id_;
    const BitmapPainter& bitmaps_;
    std::function<void()> pressed_;
};

} // namespace tb
