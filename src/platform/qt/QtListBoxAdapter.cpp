// List boxes as a QListView over a model holding the control's entries.
#include "platform/qt/QtListBoxAdapter.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QScrollBar>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtWidgetText.h"

namespace tb {

namespace {

// The entries a list shows, converted to Qt's text only when the view paints their row. A list
// put in a new order copies only the order: the entries stay as they were copied.
class EntriesModel final : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    // Shows the list's entries unless they are the ones shown already.
    void Show(const ListItems& items, Qt::Alignment alignment) {
        const bool entriesChanged = !copied_ || items.EntriesVersion() != entriesVersion_;
        const bool orderChanged = entriesChanged || items.OrderVersion() != orderVersion_;
        if (!orderChanged && alignment == alignment_)
            return;
        beginResetModel();
        if (entriesChanged)
            stored_ = items.Stored();
        if (orderChanged)
            order_ = items.Order();
        alignment_ = alignment;
        entriesVersion_ = items.EntriesVersion();
        orderVersion_ = items.OrderVersion();
        copied_ = true;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(stored_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= static_cast<int>(stored_.size()))
            return {};
        if (role == Qt::DisplayRole) {
            const auto row = static_cast<std::size_t>(index.row());
            return ToQString(order_.empty() ? stored_[row] : stored_[order_[row]]);
        }
        // A column of figures lines up on the right like the texts of its screen.
        if (role == Qt::TextAlignmentRole)
            return static_cast<int>(alignment_);
        return {};
    }

  private:
    std::vector<std::string> stored_;
    std::vector<std::uint32_t> order_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    std::uint64_t entriesVersion_ = 0;
    std::uint64_t orderVersion_ = 0;
    bool copied_ = false;
};

EntriesModel& ModelOf(QListView& view) {
    return *static_cast<EntriesModel*>(view.model());
}

// A screen with a scroll bar of its own moves its lists with it (the edit list, the recap): a bar
// in each list would take its width and scroll one column out of line with the others.
bool ScreenScrollsItsLists(QtDialogPage& page) {
    for (const Control& control : page.dialog().controls()) {
        if (control.kind == ControlKind::ScrollBar)
            return true;
    }
    return false;
}

} // namespace

QWidget* QtListBoxAdapter::Create(const Control& /*control*/, QtDialogPage& page) const {
    auto* view = new QListView(&page);
    if (ScreenScrollsItsLists(page))
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setModel(new EntriesModel(view));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line of the same font: the view need not measure each entry.
    view->setUniformItemSizes(true);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A line too long for its list is cut at the list's edge, as on the handheld: a horizontal bar
    // would take a row's height and put the list out of line with the pictures beside it.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setTextElideMode(Qt::ElideNone);
    return view;
}

void QtListBoxAdapter::Connect(int id, QWidget& widget, QtDialogPage& page) const {
    auto* view = static_cast<QListView*>(&widget);
    // A selected row, not the current one: the keyboard entering the list makes its first row
    // current without choosing it.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, &page,
                     [page = &page, id, view] {
                         const QModelIndexList selected = view->selectionModel()->selectedRows();
                         if (selected.size() != 1)
                             return;
                         const int row = selected.front().row();
                         page->Deliver([&](DialogDriver& d) { return d.Select(id, row); });
                     });
    // Scrolling the list is no event of the dialog; the model only remembers the first row.
    QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, &page,
                     [page = &page, id](int top) {
                         page->UpdateQuietly([id, top](Dialog& dialog) {
                             if (Control* control = dialog.FindControl(id))
                                 control->topIndex = top;
                         });
                     });
}

void QtListBoxAdapter::Sync(const Control& control, QWidget& widget) const {
    auto& view = static_cast<QListView&>(widget);
    EntriesModel& model = ModelOf(view);
    model.Show(control.items, AlignmentOf(control.style));
    SetTextColor(view, control.textColor);
    if (control.selection == kNoSelection) {
        view.selectionModel()->clear();
    } else {
        view.setCurrentIndex(model.index(control.selection, 0));
    }
    view.verticalScrollBar()->setValue(control.topIndex);
}

} // namespace tb
