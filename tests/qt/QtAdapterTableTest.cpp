// Every control kind gets its own widget from the adapter table.
#include "platform/qt/QtAdapterTable.h"

#include <functional>
#include <span>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "platform/ScriptedBackend.h"
#include "platform/qt/QtComboBox.h"
#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtOwnerDrawWidget.h"
#include "platform/qt/QtZoom.h"
#include "qt/ProgramLook.h"
#include "support/FakePlatform.h"

namespace tb::testing {
namespace {

// Builds dialogs from control templates, puts a QtDialogPage on each and inspects the Qt widgets
// that come out. Dialog and page are made afresh for each case, and WidgetFor fetches a widget by
// its control's id, so the ids asked for must match those in the templates. The tests cover the
// widget class per control kind, the shrinking of texts too wide for their control, and the scroll
// bar policy of list boxes. Is also accepts a subclass of the named widget, and answers false for
// a null pointer.
template <typename Widget> bool Is(QWidget* widget) {
    return dynamic_cast<Widget*>(widget) != nullptr;
}

struct KindCase {
    ControlKind kind;
    std::function<bool(QWidget*)> isExpectedWidget;
};

// Picture and OwnerDraw share one widget class. DropDown asks for the backend's own QtComboBox, so
// a plain QComboBox would fail that row. A kind is tested only if it has a row here.
const KindCase kKindCases[] = {
    {ControlKind::Static, Is<QLabel>},
    {ControlKind::Picture, Is<QtOwnerDrawWidget>},
    {ControlKind::Edit, Is<QLineEdit>},
    {ControlKind::Button, Is<QPushButton>},
    {ControlKind::OwnerDraw, Is<QtOwnerDrawWidget>},
    {ControlKind::CheckBox, Is<QCheckBox>},
    {ControlKind::Radio, Is<QRadioButton>},
    {ControlKind::DropDown, Is<QtComboBox>},
    {ControlKind::ListBox, Is<QListView>},
    {ControlKind::DatePicker, Is<QDateEdit>},
    {ControlKind::ScrollBar, Is<QScrollBar>},
};

TEST(QtAdapterTable, EveryControlKindBecomesItsWidget) {
    FakePlatform fake;
    ScriptedBackend backend(fake.inputPanel());
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(ControlKindName(c.kind));
        const ControlTemplate controls[] = {{1, c.kind, {0, 0, 60, 12}, "Text"}};
        const DialogTemplate layout{1, {0, 0, 160, 156}, "Kinds", controls};
        Dialog dialog(backend, layout);
        QtDialogPage page(
            dialog, [](Dialog&) {}, ProgramLook(fake.platform()), kNoZoom, nullptr);
        // A kind without an adapter ends the whole test here, while a wrong widget class below
        // lets the loop go on to the next kind.
        ASSERT_NE(AdapterFor(c.kind), nullptr);
        EXPECT_TRUE(c.isExpectedWidget(page.WidgetFor(1)));
    }
}

// Whether the widget's text, in the font it is shown in, fits the room beside its frame.
int TextWidth(QWidget* widget, const QString& text) {
    return QFontMetrics(widget->font()).horizontalAdvance(text);
}

TEST(QtAdapterTable, OneLineTextsTooWideForTheirControlAreShownSmallerUntilTheyFit) {
    FakePlatform fake;
    ScriptedBackend backend(fake.inputPanel());
    // The same text gets 40 and 20 units of width and the same date 45 and 100, so only the room
    // differs within each pair. "to" in 60 units is the label that must keep the page's size.
    const ControlTemplate controls[] = {
        {1, ControlKind::Static, {0, 0, 40, 8}, "Total income"},
        {2, ControlKind::Static, {0, 10, 60, 8}, "to"},
        {5, ControlKind::Static, {0, 60, 20, 8}, "Total income"},
        {3, ControlKind::DatePicker, {0, 20, 45, 12}},
        {4, ControlKind::DatePicker, {0, 40, 100, 12}},
    };
    const DialogTemplate layout{1, {0, 0, 160, 156}, "Fit", controls};
    Dialog dialog(backend, layout);
    dialog.SetDate(3, 1078099200); // 1 March 2004
    dialog.SetDate(4, 1078099200);
    QtDialogPage page(
        dialog, [](Dialog&) {}, ProgramLook(fake.platform()), kNoZoom, nullptr);
    page.Sync();
    // The yardstick for every size below. It needs a font set in pixels, since pixelSize gives -1
    // for one set in points. The smallest size rounds up: a page font of 13 gives (39 + 3) / 4 =
    // 10, not 9.
    const int pageSize = page.font().pixelSize();
    auto* cut = static_cast<QLabel*>(page.WidgetFor(1));
    EXPECT_LT(cut->font().pixelSize(), pageSize);
    // Measured in the label's own, already reduced font; contentsRect leaves out the frame.
    EXPECT_LE(TextWidth(cut, cut->text()), cut->contentsRect().width());
    EXPECT_EQ(page.WidgetFor(2)->font().pixelSize(), pageSize);
    // Far too narrow: three quarters of the page's font is as small as a text gets.
    EXPECT_EQ(page.WidgetFor(5)->font().pixelSize(), (pageSize * 3 + 3) / 4);
    auto* narrow = static_cast<QDateEdit*>(page.WidgetFor(3));
    EXPECT_LT(narrow->font().pixelSize(), pageSize);
    EXPECT_EQ(page.WidgetFor(4)->font().pixelSize(), pageSize);
}

TEST(QtAdapterTable, ListsOfAScreenWithItsOwnScrollBarShowNoneOfTheirOwn) {
    FakePlatform fake;
    ScriptedBackend backend(fake.inputPanel());
    const ControlTemplate alone[] = {{1, ControlKind::ListBox, {0, 0, 60, 40}}};
    const ControlTemplate beside[] = {{1, ControlKind::ListBox, {0, 0, 60, 40}},
                                      {2, ControlKind::ScrollBar, {62, 0, 8, 40}}};
    // Spans let arrays of one and of two controls share the loop, and the size printed on failure
    // tells which screen it was.
    for (const auto& [controls, policy] :
         {std::pair{std::span<const ControlTemplate>(alone), Qt::ScrollBarAsNeeded},
          std::pair{std::span<const ControlTemplate>(beside), Qt::ScrollBarAlwaysOff}}) {
        const DialogTemplate layout{1, {0, 0, 160, 156}, "Lists", controls};
        Dialog dialog(backend, layout);
        QtDialogPage page(
            dialog, [](Dialog&) {}, ProgramLook(fake.platform()), kNoZoom, nullptr);
        auto* list = static_cast<QListView*>(page.WidgetFor(1));
        EXPECT_EQ(list->verticalScrollBarPolicy(), policy) << controls.size();
    }
}

} // namespace
} // namespace tb::testing
