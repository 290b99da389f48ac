// Date pickers as QDateEdit.
#include "platform/qt/QtDateAdapter.h"

#include <QCalendarWidget>

#include "platform/qt/QtDateEdit.h"

#include "platform/qt/QtDateFormat.h"
#include "platform/qt/QtDialogPage.h"

namespace tb {

namespace {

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
    static_cast<QDateEdit&>(widget).setDate(ToQDate(control.date));
}

} // namespace tb
