// Date pickers as QDateEdit.
#include "platform/qt/QtDateAdapter.h"

#include <QCalendarWidget>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "platform/qt/QtDateEdit.h"

#include "platform/qt/QtDateFormat.h"
#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtWidgetText.h"

namespace tb {

namespace {

// Pixels a line of text keeps from the sides of its field.
constexpr int kTextMargins = 4;

// The width the date's text has beside the calendar arrow: a field with a calendar popup lays
// its text out as an editable combo box does.
int TextRoom(const QDateEdit& date) {
    QStyleOptionComboBox option;
    option.initFrom(&date);
    option.editable = true;
    option.subControls = QStyle::SC_ComboBoxEditField;
    const QRect field = date.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, &date);
    return field.width() - kTextMargins;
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

} // namespace

QWidget* QtDateAdapter::Create(const Control& /*control*/, QtDialogPage& page) const {
    const RegionalSettings& regional = page.look().regional;
    auto* date = new QtDateEdit(&page);
    date->setCalendarPopup(true);
    date->setDisplayFormat(
        QString::fromStdString(QtDateFormat(regional.dateOrder, regional.dateSeparator)));
    return date;
}

void QtDateAdapter::Connect(int id, QWidget& widget, QtDialogPage& page) const {
    auto* date = static_cast<QDateEdit*>(&widget);
    auto picked = [page = &page, id](const QDate& day) {
        LedgerDate previous = page->dialog().Date(id);
        if (!day.isValid() || ToQDate(previous) == day)
            return;
        page->Deliver([&](DialogDriver& d) { return d.PickDate(id, FromQDate(day, previous)); });
    };
    QObject::connect(date->calendarWidget(), &QCalendarWidget::clicked, &page, picked);
    QObject::connect(date, &QDateEdit::editingFinished, &page,
                     [date, picked] { picked(date->date()); });
}

void QtDateAdapter::Sync(const Control& control, QWidget& widget) const {
    auto& date = static_cast<QDateEdit&>(widget);
    date.setDate(ToQDate(control.date));
    const int room = TextRoom(date);
    const QString text = date.text();
    const QFont font =
        FontToFit(PageFontFor(date, control.style), room,
                  [&](const QFontMetrics& metrics) { return metrics.horizontalAdvance(text); });
    if (date.font() != font)
        date.setFont(font);
}

} // namespace tb
