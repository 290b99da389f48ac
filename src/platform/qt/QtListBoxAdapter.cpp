// List boxes as QListWidget.
#include "platform/qt/QtListBoxAdapter.h"

#include <QListWidget>
#include <QScrollBar>

#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtWidgetText.h"

namespace tb {

QWidget* QtListBoxAdapter::Create(const Control& /*control*/, QtDialogPage& page) const {
    auto* list = new QListWidget(&page);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    return list;
}

void QtListBoxAdapter::Connect(int id, QWidget& widget, QtDialogPage& page) const {
    auto* list = static_cast<QListWidget*>(&widget);
    // A selected row, not the current one: the keyboard entering the list makes its first row
    // current without choosing it.
    QObject::connect(list, &QListWidget::itemSelectionChanged, &page, [page = &page, id, list] {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        if (selected.size() != 1)
            return;
        const int row = list->row(selected.front());
        page->Deliver([&](DialogDriver& d) { return d.Select(id, row); });
    });
    // Scrolling the list is no event of the dialog; the model only remembers the first row.
    QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, &page,
                     [page = &page, id](int top) {
                         page->UpdateQuietly([id, top](Dialog& dialog) {
                             if (Control* control = dialog.FindControl(id))
                                 control->topIndex = top;
                         });
                     });
}

void QtListBoxAdapter::Sync(const Control& control, QWidget& widget) const {
    auto& list = static_cast<QListWidget&>(widget);
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        shown << list.item(i)->text();
    QStringList items = ToQStringList(control.items);
    if (shown != items) {
        list.clear();
        list.addItems(items);
        // A column of figures lines up on the right like the texts of its screen.
        for (int i = 0; i < list.count(); ++i)
            list.item(i)->setTextAlignment(AlignmentOf(control.style));
    }
    SetTextColor(list, control.textColor);
    list.setCurrentRow(control.selection);
    if (control.selection == kNoSelection)
        list.clearSelection();
    list.verticalScrollBar()->setValue(control.topIndex);
}

} // namespace tb
