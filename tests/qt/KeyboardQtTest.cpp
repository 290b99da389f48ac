// The Qt window from the keyboard: Tab and Shift+Tab walk the main screen in the model's order,
// an expense is typed, picked and ticked field by field and stored with Enter on the OK button,
// the date field takes typed digits, and owner-drawn buttons show the focus and take Space.
#include <functional>

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "entry/CMainDlg.h"
#include "entry/MainScreenWalk.h"
#include "ledger/CTallyApp.h"
#include "platform/DialogTestDialogs.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtDeviceWindow.h"
#include "platform/qt/QtDialogPage.h"
#include "qt/ProgramLook.h"
#include "qt/QtUser.h"
#include "support/FakePlatform.h"
#include "support/LedgerBuilder.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class KeyboardQtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ledger.Create(fake.root().File("t.tbk")));
        ledger.accountDefaults = {.created = Date(2004, 1, 10), .defaultMode = "Cash"};
        ledger.AddAccount("A");
    }

    void RunWithUser(Dialog& dialog, const std::function<void()>& user) {
        tb::testing::RunWithUser(backend, dialog, user, &boxes);
    }
    int Focused(Dialog& dialog) { return tb::testing::Focused(backend, dialog); }
    static void Type(const QString& text) { TypeKeys(text); }

    std::vector<std::string> boxes;
    FakePlatform fake;
    CTallyApp app{fake.platform()};
    LedgerBuilder ledger{app};
    QtBackend backend{fake.inputPanel(), ProgramLook(fake.platform())};
};

TEST_F(KeyboardQtTest, TabAndShiftTabWalkTheMainScreenInTheModelOrder) {
    CMainDlg main(backend, app);
    const int presses = static_cast<int>(kMainExpenseWalk.size());
    std::vector<int> forward, backward;
    int start = kNoFocus;
    RunWithUser(main, [&] {
        start = Focused(main);
        for (int i = 0; i < presses; ++i) {
            Press(Qt::Key_Tab);
            forward.push_back(Focused(main));
        }
        for (int i = 0; i < presses; ++i) {
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            backward.push_back(Focused(main));
        }
    });
    EXPECT_EQ(start, MainDlg::kAmountField);
    const std::vector<int> stops = EnabledWalk(main);
    EXPECT_THAT(forward, ElementsAreArray(WalkFrom(stops, MainDlg::kAmountField, presses)));
    EXPECT_THAT(backward, ElementsAreArray(WalkFrom(stops, forward.back(), presses, true)));
}

TEST_F(KeyboardQtTest, KeysAloneTypePickTickAndStoreAnExpense) {
    CMainDlg main(backend, app);
    int reached = kNoFocus;
    RunWithUser(main, [&] {
        Type("12.50");
        // Back over memo, date and account to the type list; Down picks its first type.
        for (int i = 0; i < 4; ++i)
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
        Press(Qt::Key_Down);
        // On to the reconciled box: account, date, memo, amount, currency, mode, repetition.
        for (int i = 0; i < 8; ++i)
            Press(Qt::Key_Tab);
        Press(Qt::Key_Space, Qt::NoModifier, " ");
        // Past the Repeat button to the OK button.
        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab);
        reached = Focused(main);
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(reached, MainDlg::kOkButton);
    EXPECT_THAT(boxes, ::testing::IsEmpty());
    auto operations = ledger.Operations();
    ASSERT_EQ(operations.size(), 1u);
    const OperationRecord& stored = operations[0].op;
    EXPECT_EQ(stored.amount, 12.5f);
    EXPECT_EQ(stored.typeKey,
              ledger.KeyOf(kExpenseTypeTable, main.ItemText(MainDlg::kTypeList, 0)));
    EXPECT_TRUE(stored.flags & kOpReconciled);
}

TEST_F(KeyboardQtTest, DateFieldTakesTypedDatesAndTellsTheDialogWhenLeft) {
    struct Case {
        const char* typed;
        LedgerDate expected;
    } cases[] = {
        {"01/02/2004", Date(2004, 2, 1, 10, 30)},
        {"1/2/2003", Date(2003, 2, 1, 10, 30)},
        {"28022004", Date(2004, 2, 28, 10, 30)},
    };
    for (const Case& c : cases) {
        FormDialog form(backend);
        form.SetDate(kDay, Date(2004, 3, 5, 10, 30));
        RunWithUser(form, [&] {
            // Back from the first field, past the buttons, to the date.
            for (int i = 0; i < 3; ++i)
                Press(Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(Focused(form), kDay);
            form.events.clear();
            Type(c.typed);
            Press(Qt::Key_Tab);
        });
        EXPECT_EQ(form.Date(kDay), c.expected) << c.typed;
        EXPECT_THAT(form.events, ElementsAre("date 18")) << c.typed;
    }
}

// Pixels of the focus frame's blue in the widget as it paints now.
int FocusPixels(QWidget& widget) {
    QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QColor pixel(image.pixel(x, y));
            count +=
                pixel.red() < 30 && pixel.green() > 50 && pixel.green() < 90 && pixel.blue() > 170;
        }
    }
    return count;
}

TEST_F(KeyboardQtTest, OwnerDrawnButtonShowsTheFocusAndTakesSpaceAndEnter) {
    FormDialog form(backend);
    int before = -1, focused = -1, after = -1;
    RunWithUser(form, [&] {
        QWidget* button = backend.window().Top()->WidgetFor(kButton);
        before = FocusPixels(*button);
        // Back from the first field past the push button.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(Focused(form), kButton);
        focused = FocusPixels(*button);
        form.events.clear();
        Press(Qt::Key_Space, Qt::NoModifier, " ");
        Press(Qt::Key_Return);
        Press(Qt::Key_Tab);
        after = FocusPixels(*button);
    });
    EXPECT_EQ(before, 0);
    EXPECT_GT(focused, 40);
    EXPECT_EQ(after, 0);
    EXPECT_THAT(form.events, ElementsAre("command 21", "command 21"));
}

TEST_F(KeyboardQtTest, APopupTakesTheKeyboardAndGivesItBackWhenItCloses) {
    FormDialog form(backend);
    int inPopup = -1, afterPopup = -1;
    RunWithUser(form, [&] {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(Focused(form), kOpenPopup);
        // The popup has buttons only: Tab reaches its button, Enter presses it and ends it.
        QTimer::singleShot(0, [&] {
            Dialog& popup = backend.window().Top()->dialog();
            Press(Qt::Key_Tab);
            inPopup = Focused(popup);
            Press(Qt::Key_Return);
        });
        Press(Qt::Key_Return);
        afterPopup = Focused(form);
    });
    EXPECT_EQ(inPopup, kButton);
    EXPECT_EQ(form.popupResult, PopupDialog::kButtonResult);
    EXPECT_EQ(afterPopup, kOpenPopup);
    EXPECT_THAT(form.events, ElementsAre("init", "command 23"));
}

TEST_F(KeyboardQtTest, ArrowsMoveInListsAndSpaceTicksBoxes) {
    FormDialog form(backend);
    std::vector<std::string> onEntering;
    RunWithUser(form, [&] {
        ASSERT_EQ(Focused(form), kKinds);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        form.events.clear();
        Press(Qt::Key_Tab);
        // Entering the list marks its first row without choosing it; Down goes on from there.
        onEntering = form.events;
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        Press(Qt::Key_Up);
        for (int i = 0; i < 3; ++i)
            Press(Qt::Key_Tab);
        ASSERT_EQ(Focused(form), kTick);
        Press(Qt::Key_Space, Qt::NoModifier, " ");
    });
    // Nothing was selected in the drop-down: the first Down selects the first entry.
    EXPECT_EQ(form.Selection(kKinds), 1);
    EXPECT_THAT(onEntering, ::testing::IsEmpty());
    EXPECT_EQ(form.Selection(kLines), 1);
    EXPECT_TRUE(form.IsChecked(kTick));
}

} // namespace
} // namespace tb::testing
