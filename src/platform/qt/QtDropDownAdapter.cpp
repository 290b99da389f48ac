// Drop-down lists as QtComboBox.
#include "platform/qt/QtDropDownAdapter.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QStyle>
#include <QTimer>

#include "platform/qt/QtComboBox.h"
#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtWidgetText.h"

namespace tb {

namespace {

// Room in the open list beside the text of an entry: its margins and a scroll bar.
constexpr int kListMargins = 16;

// The open list shows the field's font (it is a window of its own, which takes no font from the
// field) and is as wide as its longest entry, however narrow the closed field.
void OpenWideEnough(QComboBox& combo) {
    QAbstractItemView* list = combo.view();
    if (list->font() != combo.font())
        list->setFont(combo.font());
    int widest = 0;
    for (int i = 0; i < combo.count(); ++i)
        widest = std::max(widest, combo.fontMetrics().horizontalAdvance(combo.itemText(i)));
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    list->setMinimumWidth(widest + kListMargins + scrollBar);
}

} // namespace

QWidget* QtDropDownAdapter::Create(const Control& /*control*/, QtDialogPage& page) const {
    auto* combo = new QtComboBox(&page);
    return combo;
}

void QtDropDownAdapter::Connect(int id, QWidget& widget, QtDialogPage& page) const {
    auto* combo = static_cast<QtComboBox*>(&widget);
    // The closing of the list is reported after the pick it may carry.
    combo->OnClosed([page = &page, id] {
        QTimer::singleShot(0, page, [page, id] {
            page->Deliver([id](DialogDriver& d) { return d.CloseList(id); });
        });
    });
    QObject::connect(combo, &QComboBox::activated, &page, [page = &page, id](int index) {
        page->Deliver([&](DialogDriver& d) { return d.Select(id, index, false); });
    });
}

void QtDropDownAdapter::Sync(const Control& control, QWidget& widget) const {
    auto& combo = static_cast<QComboBox&>(widget);
    QStringList shown;
    for (int i = 0; i < combo.count(); ++i)
        shown << combo.itemText(i);
    QStringList items = ToQStringList(control.items.Ordered());
    if (shown != items) {
        combo.clear();
        combo.addItems(items);
    }
    OpenWideEnough(combo);
    combo.setPlaceholderText(ToQString(control.text));
    combo.setCurrentIndex(control.selection);
}

} // namespace tb
