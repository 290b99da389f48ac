// Owner-draw requests answered with a QPainter surface; taps and Space become the control's
// action; the keyboard focus is framed.
#include "platform/qt/QtOwnerDrawWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/DialogDriver.h"
#include "platform/qt/QtSurface.h"

namespace tb {

namespace {

// The focus frame: a dark blue band inside the edge, in window pixels whatever the zoom.
const QColor kFocusColor(0, 70, 200);
constexpr int kFocusWidth = 2;

} // namespace

QtOwnerDrawWidget::QtOwnerDrawWidget(Dialog& dialog, int id, const BitmapPainter& bitmaps,
                                     QWidget* parent)
    : QWidget(parent), dialog_(dialog), id_(id), bitmaps_(bitmaps) {
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void QtOwnerDrawWidget::SetZoom(int percent) {
    zoom_ = percent;
    update();
}

void QtOwnerDrawWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.save();
    painter.scale(zoom_ / 100.0, zoom_ / 100.0);
    QtSurface surface(painter, bitmaps_);
    DialogDriver(dialog_).DrawControl(id_, surface);
    painter.restore();
    if (!hasFocus())
        return;
    QPen pen(kFocusColor, kFocusWidth, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(kFocusWidth / 2, kFocusWidth / 2, -kFocusWidth / 2 - 1,
                                     -kFocusWidth / 2 - 1));
}

void QtOwnerDrawWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        pressed_)
        pressed_();
}

void QtOwnerDrawWidget::keyPressEvent(QKeyEvent* event) {
    // Enter goes on to the page, which presses the focused button through the model.
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier || !pressed_)
        return QWidget::keyPressEvent(event);
    pressed_();
}

void QtOwnerDrawWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void QtOwnerDrawWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace tb
