// A widget that the dialog paints: owner-drawn buttons and panels, and pictures.
#pragma once

#include <functional>

#include <QWidget>

#include "platform/Dialog.h"

namespace tb {

class QtOwnerDrawWidget final : public QWidget {
  public:
    // `pressed` runs when the stylus is lifted inside the widget.
    QtOwnerDrawWidget(Dialog& dialog, int id, std::function<void()> pressed, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Dialog& dialog_;
    int id_;
    std::function<void()> pressed_;
};

} // namespace tb
