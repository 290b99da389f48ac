// Widgets made from the model through the control adapters and kept in step with it.
#include "platform/qt/QtDialogPage.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include "platform/TabOrder.h"
#include "platform/qt/QtAdapterTable.h"
#include "platform/qt/QtOwnerDrawWidget.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/QtZoom.h"

namespace tb {

namespace {

constexpr Rgb kPopupBorder{74, 108, 156};
// The side of a check box or radio button's box at 100 %, in pixels.
constexpr int kIndicatorSize = 13;

long long Area(const Rect& rect) {
    return static_cast<long long>(rect.width()) * rect.height();
}

// Fields, lists and dates take the focus from a click too; buttons, boxes and pictures only from
// the keyboard, so a click on them leaves the keyboard in the field being typed.
Qt::FocusPolicy FocusPolicyOf(const Control& control) {
    if (!TakesFocus(control))
        return Qt::NoFocus;
    if (IsPressable(control) || control.IsCheckable())
        return Qt::TabFocus;
    return Qt::StrongFocus;
}

} // namespace

QtDialogPage::QtDialogPage(Dialog& dialog, std::function<void(Dialog&)> afterEvent,
                           const QtLook& look, int zoom, QWidget* parent)
    : QWidget(parent), dialog_(dialog), afterEvent_(std::move(afterEvent)), look_(look),
      zoom_(zoom) {
    setAutoFillBackground(false);
    // Keys reach the page when no control has the focus (a popup of buttons only).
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
        widget->setFocusPolicy(FocusPolicyOf(*control));
        // The page learns which control the user moved to, by click or by key.
        widget->installEventFilter(this);
        widget->raise();
        widgets_[control->id] = widget;
    }
    Layout();
}

void QtDialogPage::SetZoom(int percent) {
    zoom_ = percent;
    Layout();
    // Texts wrapped to their widths are wrapped again.
    Sync();
}

void QtDialogPage::Layout() {
    setGeometry(ZoomRect(dialog_.rect(), zoom_));
    setFont(WidgetFont(dialog_.font(), zoom_));
    for (const Control& control : dialog_.controls()) {
        QWidget* widget = WidgetFor(control.id);
        if (!widget)
            continue;
        widget->setGeometry(ZoomRect(control.rect, zoom_));
        if (control.style & kStyleBold)
            widget->setFont(WidgetFont({dialog_.font().height, kWeightBold}, zoom_));
        if (auto* drawn = dynamic_cast<QtOwnerDrawWidget*>(widget))
            drawn->SetZoom(zoom_);
        if (control.IsCheckable()) {
            // The toolkit draws its tick boxes at one size; they grow with the window here. Its
            // focus mark on a box is faint: the box with the keyboard is shaded as well.
            const int box = ZoomLength(kIndicatorSize, zoom_);
            widget->setStyleSheet(QStringLiteral("::indicator { width: %1px; height: %1px; } "
                                                 ":focus { background-color: %2; }")
                                      .arg(box)
                                      .arg(QStringLiteral("#cfdcf2")));
        }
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
    QWidget* widget = WidgetFor(focus);
    if (!widget || widget->isHidden())
        return;
    widget->setFocus(Qt::OtherFocusReason);
    // The style marks the focus only once the keyboard has moved it; a move the screen makes (or a
    // replay's Tab) is shown as one.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

void QtDialogPage::TakeKeyboard() {
    appliedFocus_ = dialog_.focus();
    QWidget* widget = WidgetFor(appliedFocus_);
    if (widget && !widget->isHidden())
        widget->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

bool QtDialogPage::focusNextPrevChild(bool next) {
    if (detached_)
        return QWidget::focusNextPrevChild(next);
    const int id = NextTabStop(dialog_, dialog_.focus(), !next);
    QWidget* widget = WidgetFor(id);
    if (!widget)
        return true; // nothing to reach: the focus stays
    dialog_.SetFocus(id);
    appliedFocus_ = id;
    widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void QtDialogPage::paintEvent(QPaintEvent* /*event*/) {
    if (detached_)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.scale(zoom_ / 100.0, zoom_ / 100.0);
    QtSurface surface(painter, look_.bitmaps);
    DialogDriver(dialog_).PaintBackground(surface);
    // Popups narrower or shorter than the screen get a frame.
    const Rect place = dialog_.rect();
    if (height() < parentWidget()->height())
        surface.FrameRect({0, 0, place.width(), place.height()}, kPopupBorder, 1);
}

void QtDialogPage::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Save) && dialog_.exportsImage())
        return ExportImage();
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

void QtDialogPage::mousePressEvent(QMouseEvent* event) {
    // Pictures and buttons act on their own; a press reaches the page from a text or the page.
    QWidget* under = childAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || (under && !qobject_cast<QLabel*>(under)))
        return QWidget::mousePressEvent(event);
    const QPointF at = event->position() * 100.0 / zoom_;
    const Point point{static_cast<int>(at.x()), static_cast<int>(at.y())};
    Deliver([point](DialogDriver& d) { return d.TapAt(point); });
}

void QtDialogPage::contextMenuEvent(QContextMenuEvent* event) {
    if (!dialog_.exportsImage())
        return QWidget::contextMenuEvent(event);
    QMenu menu(this);
    QAction* save = menu.addAction(QStringLiteral("Save as PNG image..."));
    save->setShortcut(QKeySequence::Save);
    if (menu.exec(event->globalPos()) == save)
        ExportImage();
}

void QtDialogPage::ExportImage() {
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save as PNG image"),
                                                QDir::home().filePath(QStringLiteral("chart.png")),
                                                QStringLiteral("PNG images (*.png)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    if (!SaveImage(path))
        QMessageBox::warning(this, QStringLiteral("Tallybook"),
                             QStringLiteral("The image could not be saved to %1.").arg(path));
}

bool QtDialogPage::SaveImage(const QString& path) {
    return grab().save(path, "PNG");
}

bool QtDialogPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && !detached_) {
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
