// Vertical scroll bars as QScrollBar.
#include "platform/qt/QtScrollBarAdapter.h"

#include <optional>

#include <QScrollBar>

#include "platform/qt/QtDialogPage.h"

namespace tb {

namespace {

// Turns the user's actions on a vertical QScrollBar into scroll requests for the dialog, then
// moves the bar to the position the model settles on. Connect listens to actions instead of value
// changes, so the values that Sync writes into the bar raise no new request.
std::optional<ScrollRequest> RequestOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollRequest::LineDown;
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollRequest::LineUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollRequest::PageDown;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollRequest::PageUp;
    case QAbstractSlider::SliderToMinimum:
        return ScrollRequest::Top;
    case QAbstractSlider::SliderToMaximum:
        return ScrollRequest::Bottom;
    case QAbstractSlider::SliderMove:
        return ScrollRequest::Thumb;
    default:
        return std::nullopt;
    }
}

} // namespace

QWidget* QtScrollBarAdapter::Create(const Control& /*control*/, QtDialogPage& page) const {
    auto* bar = new QScrollBar(Qt::Vertical, &page);
    return bar;
}

void QtScrollBarAdapter::Connect(int id, QWidget& widget, QtDialogPage& page) const {
    auto* bar = static_cast<QScrollBar*>(&widget);
    QObject::connect(bar, &QScrollBar::actionTriggered, &page, [page = &page, id, bar](int action) {
        std::optional<ScrollRequest> request = RequestOf(action);
        if (!request)
            return;
        // Qt emits actionTriggered after moving the slider position but before the value follows
        // it, so value() would still give the old place. Setting the slider position inside this
        // handler also decides the value the bar ends with.
        int thumb = bar->sliderPosition();
        page->Deliver([&](DialogDriver& d) { return d.Scroll(id, *request, thumb); });
        // The model's rule decides where the bar stands, not Qt's own step.
        bar->setSliderPosition(page->dialog().ScrollPos(id));
    });
}

void QtScrollBarAdapter::Sync(const Control& control, QWidget& widget) const {
    auto& bar = static_cast<QScrollBar&>(widget);
    // The range goes first because setValue clamps to the range in force: a position beyond the
    // old range would be cut.
    bar.setRange(control.scroll.minimum, control.scroll.Limit());
    bar.setPageStep(control.scroll.page);
    bar.setValue(control.scroll.position);
}

} // namespace tb
