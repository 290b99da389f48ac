// Widgets made from the model through the control adapters and kept in step with it.
#include "platform/qt/QtDialogPage.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>

#include "platform/qt/QtAdapterTable.h"
#include "platform/qt/QtSurface.h"

namespace tb {

namespace {

constexpr Rgb kPopupBorder{74, 108, 156};

long long Area(const Rect& rect) {
    return static_cast<long long>(rect.width()) * rect.height();
}

} // namespace

QtDialogPage::QtDialogPage(Dialog& dialog, std::function<void(Dialog&)> afterEvent,
                           const QtLook& look, QWidget* parent)
    : QWidget(parent), dialog_(dialog), afterEvent_(std::move(afterEvent)), look_(look) {
    Rect place = dialog_.rect();
    setGeometry(QtSurface::ToQRect(place));
    setFont(QtSurface::DialogFont(dialog_.font()));
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    std::vector<const Control*> order;
    for (const Control& control : dialog_.controls())
        order.push_back(&control);
    // Larger controls lie beneath smaller ones (panels and bars under the buttons on them).
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return Area(a->rect) > Area(b->rect);
    });
    for (const Control* control : order) {
        QWidget* widget = Make(*control);
        widget->setGeometry(QtSurface::ToQRect(control->rect));
        if (control->style & kStyleBold) {
            QFont bold = widget->font();
            bold.setWeight(QFont::Bold);
            widget->setFont(bold);
        }
        widget->raise();
        widgets_[control->id] = widget;
    }
}

QWidget* QtDialogPage::WidgetFor(int id) const {
    auto found = widgets_.find(id);
    return found == widgets_.end() ? nullptr : found->second;
}

void QtDialogPage::Deliver(const std::function<ActionResult(DialogDriver&)>& action) {
    if (!Accepting())
        return;
    DialogDriver driver(dialog_);
    // A refused user action (a hidden control, say) leaves the model as it was.
    (void)action(driver);
    afterEvent_(dialog_);
}

void QtDialogPage::UpdateQuietly(const std::function<void(Dialog&)>& change) {
    if (Accepting())
        change(dialog_);
}

QWidget* QtDialogPage::Make(const Control& control) {
    const QtControlAdapter* adapter = AdapterFor(control.kind);
    if (!adapter)
        return new QWidget(this);
    QWidget* widget = adapter->Create(control, *this);
    adapter->Connect(control.id, *widget, *this);
    return widget;
}

void QtDialogPage::Sync() {
    syncing_ = true;
    for (const Control& control : dialog_.controls()) {
        QWidget* widget = WidgetFor(control.id);
        if (!widget)
            continue;
        widget->setVisible(control.visible);
        widget->setEnabled(control.enabled);
        if (const QtControlAdapter* adapter = AdapterFor(control.kind))
            adapter->Sync(control, *widget);
    }
    syncing_ = false;
    dialog_.TakeInvalidated();
    ApplyFocus();
    update();
}

void QtDialogPage::ApplyFocus() {
    int focus = dialog_.focus();
    if (focus == appliedFocus_)
        return;
    appliedFocus_ = focus;
    if (QWidget* widget = WidgetFor(focus); widget && widget->isVisible())
        widget->setFocus(Qt::OtherFocusReason);
}

void QtDialogPage::paintEvent(QPaintEvent* /*event*/) {
    if (detached_)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QtSurface surface(painter, look_.bitmaps);
    DialogDriver(dialog_).PaintBackground(surface);
    // Popups narrower or shorter than the screen get a frame.
    if (height() < parentWidget()->height())
        surface.FrameRect({0, 0, width(), height()}, kPopupBorder, 1);
}

void QtDialogPage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Deliver([](DialogDriver& d) { return d.Enter(); });
        return;
    case Qt::Key_Escape:
        Deliver([](DialogDriver& d) { return d.Cancel(); });
        return;
    case Qt::Key_F1:
        Deliver([](DialogDriver& d) { return d.Help(); });
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool QtDialogPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (const auto& [id, widget] : widgets_) {
            if (widget == watched) {
                dialog_.SetFocus(id);
                appliedFocus_ = id;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tb
