// Every control kind gets its own widget from the adapter table.
#include "platform/qt/QtAdapterTable.h"

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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

template <typename Widget> bool Is(QWidget* widget) {
    return dynamic_cast<Widget*>(widget) != nullptr;
}

struct KindCase {
    ControlKind kind;
    std::function<bool(QWidget*)> isExpectedWidget;
};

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
        ASSERT_NE(AdapterFor(c.kind), nullptr);
        EXPECT_TRUE(c.isExpectedWidget(page.WidgetFor(1)));
    }
}

} // namespace
} // namespace tb::testing
