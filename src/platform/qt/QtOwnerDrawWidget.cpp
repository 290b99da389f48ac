// Owner-draw requests answered with a QPainter surface; taps become the control's action.
#include "platform/qt/QtOwnerDrawWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/DialogDriver.h"
#include "platform/qt/QtSurface.h"

namespace tb {

QtOwnerDrawWidget::QtOwnerDrawWidget(Dialog& dialog, int id, const BitmapPainter& bitmaps,
                                     QWidget* parent)
    : QWidget(parent), dialog_(dialog), id_(id), bitmaps_(bitmaps) {
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void QtOwnerDrawWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QtSurface surface(painter, bitmaps_);
    DialogDriver(dialog_).DrawControl(id_, surface);
}

void QtOwnerDrawWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        pressed_)
        pressed_();
}

} // namespace tb
