// List boxes as QListWidget.
#include "platform/qt/QtListBoxAdapter.h"

#include <QListWidget>
#include <QScrollBar>
#include <string>
#include <vector>

#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtWidgetText.h"

namespace tb {

namespace {

// A list widget that remembers the entries it shows, so that a sync of a long list compares the
// model's strings instead of converting every entry to Qt's text first.
class ModelListWidget final : public QListWidget {
  public:
    using QListWidget::QListWidget;
    std::vector<std::string> shown;
};

} // namespace

QWidget* QtListBoxAdapter::Create(const Control& /*control*/, QtDialogPage& page) const {
    auto* list = new ModelListWidget(&page);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A line too long for its list is cut at the list's edge, as on the handheld: a horizontal bar
    // would take a row's height and put the list out of line with the pictures beside it.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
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
    auto& list = static_cast<ModelListWidget&>(widget);
    if (list.shown != control.items) {
        list.shown = control.items;
        list.clear();
        list.addItems(ToQStringList(control.items));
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
