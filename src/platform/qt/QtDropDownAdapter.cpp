// Drop-down lists as QtComboBox.
#include "platform/qt/QtDropDownAdapter.h"

#include <QTimer>

#include "platform/qt/QtComboBox.h"
#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtWidgetText.h"

namespace tb {

QWidget* QtDropDownAdapter::Create(const Control& /*control*/, QtDialogPage& page) const {
    auto* combo = new QtComboBox(&page);
    combo->setFocusPolicy(Qt::NoFocus);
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
    QStringList items = ToQStringList(control.items);
    if (shown != items) {
        combo.clear();
        combo.addItems(items);
    }
    combo.setPlaceholderText(ToQString(control.text));
    combo.setCurrentIndex(control.selection);
}

} // namespace tb
