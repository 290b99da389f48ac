// Widgets made from the model and kept in step with it.
#include "platform/qt/QtDialogPage.h"

#include <algorithm>

#include <QAbstractSlider>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "platform/qt/QtComboBox.h"
#include "platform/qt/QtOwnerDrawWidget.h"
#include "platform/qt/QtSurface.h"

namespace tb {

namespace {

constexpr int kMaximumLength = 32767;
constexpr Rgb kPopupBorder{74, 108, 156};

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

QDate ToQDate(LedgerDate date) {
    CalendarTime time = ToCalendar(date);
    return QDate(time.year, time.month, time.day);
}

// The picked day with the time of day the model had.
LedgerDate FromQDate(const QDate& day, LedgerDate previous) {
    CalendarTime time = ToCalendar(previous);
    return FromCalendar(day.year(), day.month(), day.day(), time.hour, time.minute, time.second)
        .value_or(previous);
}

Qt::Alignment AlignmentOf(unsigned style) {
    if (style & kStyleCenter)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (style & kStyleRight)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void SetTextColor(QWidget* widget, Rgb color) {
    QPalette palette = widget->palette();
    QColor wanted = QtSurface::ToQColor(color);
    if (palette.color(QPalette::WindowText) == wanted && palette.color(QPalette::Text) == wanted)
        return;
    palette.setColor(QPalette::WindowText, wanted);
    palette.setColor(QPalette::Text, wanted);
    widget->setPalette(palette);
}

QStringList ToQStringList(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items)
        list << ToQString(item);
    return list;
}

bool SameItems(const QStringList& shown, const std::vector<std::string>& items) {
    return shown == ToQStringList(items);
}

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

long long Area(const Rect& rect) {
    return static_cast<long long>(rect.width()) * rect.height();
}

// Controls taller than this many pixels hold more than one line of text.
constexpr int kOneLineHeight = 20;
// Room taken by the indicator of a check box or radio button, left of its text.
constexpr int kIndicatorWidth = 22;

// Breaks text into lines that fit width, at spaces, for buttons that cannot wrap themselves.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    QString wrapped, line;
    for (const QString& word : text.split(' ')) {
        QString candidate = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            wrapped += (wrapped.isEmpty() ? "" : "\n") + line;
            line = word;
        } else {
            line = candidate;
        }
    }
    return wrapped + (wrapped.isEmpty() ? "" : "\n") + line;
}

} // namespace

QtDialogPage::QtDialogPage(Dialog& dialog, std::function<void(Dialog&)> afterEvent, QWidget* parent)
    : QWidget(parent), dialog_(dialog), afterEvent_(std::move(afterEvent)) {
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
    if (syncing_ || detached_)
        return;
    DialogDriver driver(dialog_);
    // A refused user action (a hidden control, say) leaves the model as it was.
    (void)action(driver);
    afterEvent_(dialog_);
}

QWidget* QtDialogPage::Make(const Control& control) {
    int id = control.id;
    switch (control.kind) {
    case ControlKind::Static: {
        auto* label = new QLabel(this);
        label->setAlignment(AlignmentOf(control.style));
        return label;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(this);
        edit->setAlignment(AlignmentOf(control.style));
        if (control.style & kStylePassword)
            edit->setEchoMode(QLineEdit::Password);
        edit->setReadOnly(control.style & kStyleReadOnly);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this, id, edit](const QString& text) {
            int caret = edit->cursorPosition();
            Deliver([&](DialogDriver& d) { return d.Type(id, text.toStdString(), caret); });
        });
        return edit;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(this);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this,
                [this, id] { Deliver([id](DialogDriver& d) { return d.Click(id); }); });
        return button;
    }
    case ControlKind::OwnerDraw:
        return new QtOwnerDrawWidget(
            dialog_, id, [this, id] { Deliver([id](DialogDriver& d) { return d.Click(id); }); },
            this);
    case ControlKind::Picture:
        return new QtOwnerDrawWidget(
            dialog_, id, [this, id] { Deliver([id](DialogDriver& d) { return d.Tap(id); }); },
            this);
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(this);
        box->setFocusPolicy(Qt::NoFocus);
        connect(box, &QCheckBox::clicked, this, [this, id](bool checked) {
            Deliver([&](DialogDriver& d) { return d.Check(id, checked); });
        });
        return box;
    }
    case ControlKind::Radio: {
        auto* radio = new QRadioButton(this);
        radio->setAutoExclusive(false);
        radio->setFocusPolicy(Qt::NoFocus);
        connect(radio, &QRadioButton::clicked, this,
                [this, id] { Deliver([id](DialogDriver& d) { return d.Check(id, true); }); });
        return radio;
    }
    case ControlKind::DropDown: {
        // The closing of the list is reported after the pick it may carry.
        auto* combo = new QtComboBox(this, [this, id] {
            QTimer::singleShot(0, this, [this, id] {
                Deliver([id](DialogDriver& d) { return d.CloseList(id); });
            });
        });
        combo->setFocusPolicy(Qt::NoFocus);
        connect(combo, &QComboBox::activated, this, [this, id](int index) {
            Deliver([&](DialogDriver& d) { return d.Select(id, index, false); });
        });
        return combo;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(this);
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        list->setFocusPolicy(Qt::NoFocus);
        connect(list, &QListWidget::currentRowChanged, this, [this, id](int row) {
            if (row >= 0)
                Deliver([&](DialogDriver& d) { return d.Select(id, row); });
        });
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, id](int top) {
            if (syncing_ || detached_)
                return;
            if (Control* control = dialog_.FindControl(id))
                control->topIndex = top;
        });
        return list;
    }
    case ControlKind::DatePicker: {
        auto* date = new QDateEdit(this);
        date->setCalendarPopup(true);
        date->setDisplayFormat("dd/MM/yyyy");
        date->setFocusPolicy(Qt::NoFocus);
        auto picked = [this, id](const QDate& day) {
            LedgerDate previous = dialog_.Date(id);
            if (!day.isValid() || ToQDate(previous) == day)
                return;
            Deliver([&](DialogDriver& d) { return d.PickDate(id, FromQDate(day, previous)); });
        };
        connect(date->calendarWidget(), &QCalendarWidget::clicked, this, picked);
        connect(date, &QDateEdit::editingFinished, this, [date, picked] { picked(date->date()); });
        return date;
    }
    case ControlKind::ScrollBar: {
        auto* bar = new QScrollBar(Qt::Vertical, this);
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QScrollBar::actionTriggered, this, [this, id, bar](int action) {
            std::optional<ScrollRequest> request = RequestOf(action);
            if (!request)
                return;
            int thumb = bar->sliderPosition();
            Deliver([&](DialogDriver& d) { return d.Scroll(id, *request, thumb); });
            // The model's rule decides where the bar stands, not Qt's own step.
            bar->setSliderPosition(dialog_.ScrollPos(id));
        });
        return bar;
    }
    }
    return new QWidget(this);
}

void QtDialogPage::Sync() {
    syncing_ = true;
    for (const Control& control : dialog_.controls()) {
        if (QWidget* widget = WidgetFor(control.id))
            SyncControl(control, widget);
    }
    syncing_ = false;
    dialog_.TakeInvalidated();
    ApplyFocus();
    update();
}

void QtDialogPage::SyncControl(const Control& control, QWidget* widget) {
    widget->setVisible(control.visible);
    widget->setEnabled(control.enabled);
    QString text = ToQString(control.text);
    switch (control.kind) {
    case ControlKind::Static: {
        auto* label = static_cast<QLabel*>(widget);
        label->setWordWrap(control.rect.height() > kOneLineHeight);
        if (label->text() != text)
            label->setText(text);
        SetTextColor(label, control.textColor);
        break;
    }
    case ControlKind::Edit: {
        auto* edit = static_cast<QLineEdit*>(widget);
        edit->setMaxLength(control.textLimit > 0 ? control.textLimit : kMaximumLength);
        if (edit->text() != text)
            edit->setText(text);
        edit->setCursorPosition(control.caret);
        SetTextColor(edit, control.textColor);
        break;
    }
    case ControlKind::Button: {
        auto* button = static_cast<QPushButton*>(widget);
        if (button->text() != text)
            button->setText(text);
        break;
    }
    case ControlKind::OwnerDraw:
    case ControlKind::Picture:
        widget->update();
        break;
    case ControlKind::CheckBox:
    case ControlKind::Radio: {
        auto* button = static_cast<QAbstractButton*>(widget);
        if (control.rect.height() > kOneLineHeight)
            text = WrapToWidth(text, button->fontMetrics(), control.rect.width() - kIndicatorWidth);
        if (button->text() != text)
            button->setText(text);
        button->setChecked(control.checked);
        break;
    }
    case ControlKind::DropDown: {
        auto* combo = static_cast<QComboBox*>(widget);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        if (!SameItems(shown, control.items)) {
            combo->clear();
            combo->addItems(ToQStringList(control.items));
        }
        combo->setPlaceholderText(text);
        combo->setCurrentIndex(control.selection);
        break;
    }
    case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(widget);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        if (!SameItems(shown, control.items)) {
            list->clear();
            list->addItems(ToQStringList(control.items));
        }
        list->setCurrentRow(control.selection);
        if (control.selection == kNoSelection)
            list->clearSelection();
        list->verticalScrollBar()->setValue(control.topIndex);
        break;
    }
    case ControlKind::DatePicker:
        static_cast<QDateEdit*>(widget)->setDate(ToQDate(control.date));
        break;
    case ControlKind::ScrollBar: {
        auto* bar = static_cast<QScrollBar*>(widget);
        bar->setRange(control.scroll.minimum, control.scroll.Limit());
        bar->setPageStep(control.scroll.page);
        bar->setValue(control.scroll.position);
        break;
    }
    }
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
    QtSurface surface(painter);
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
