// The Qt backend offscreen: the demo screen renders its title bar, controls and bottom menu bar;
// widgets drive the model (refused keystrokes, the scrolling rule, nested modal dialogs).
#include "platform/qt/QtBackend.h"
#include "qt/ProgramLook.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "entry/DemoDlg.h"
#include "platform/DialogTestDialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/qt/QtDeviceWindow.h"
#include "platform/qt/QtDialogPage.h"
#include "resources/ids/DemoDlgIds.h"
#include "support/FakePlatform.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {
namespace {

// Runs real dialogs through QtBackend without a visible screen, and checks both the pictures they
// paint and the model state they leave. The environment creates the one QApplication before the
// first test and deletes it after the last. Tests either feed a ReplayPlayer script and read the
// saved PNG, or queue a zero timer that acts as the user once DoModal spins its event loop. Since
// DoModal blocks, such a timer must be queued before the call, and what it sees is kept in locals
// that are checked afterwards.
class QtEnvironment final : public ::testing::Environment {
  public:
    void SetUp() override {
        // A platform chosen from outside wins. This has to come before the QApplication, which
        // picks its platform plugin while it is constructed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so these
        // must outlast SetUp; hence static.
        static int argc = 1;
        static char name[] = "tb_qt_tests";
        static char* argv[] = {name, nullptr};
        application_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete application_; }

  private:
    QApplication* application_ = nullptr;
};

::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Each channel is compared on its own and the limits count as near: with the default tolerance,
// 236 accepts 224 to 248.
bool Near(QColor pixel, int r, int g, int b, int tolerance = 12) {
    return std::abs(pixel.red() - r) <= tolerance && std::abs(pixel.green() - g) <= tolerance &&
           std::abs(pixel.blue() - b) <= tolerance;
}

// Pixels in the area darker than mid-grey (text and glyphs).
int DarkPixels(const QImage& image, QRect area) {
    int dark = 0;
    // QRect's bottom and right are the last row and column inside it, so <= is right: QRect(85, 3,
    // 70, 16) covers columns 85 to 154 and rows 3 to 18.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (QColor(image.pixel(x, y)).lightness() < 100)
                ++dark;
        }
    }
    return dark;
}

// Stops at the first match and uses a tolerance of 6, tighter than Near's default, because one
// stray pixel in the area is enough to answer true.
bool AnyPixel(const QImage& image, QRect area, int r, int g, int b) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Near(QColor(image.pixel(x, y)), r, g, b, 6))
                return true;
        }
    }
    return false;
}

class QtBackendTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so no test sees files or input left by
    // another.
    FakePlatform fake_;
};

// Paints every bitmap as a flat magenta block and remembers the ids it was asked for, so a
// screenshot shows whether the backend drew through it.
class FlatBitmaps final : public BitmapPainter {
  public:
    static constexpr Rgb kColor{255, 0, 255};
    bool Paint(Surface& surface, int bitmapId) const override {
        painted.insert(bitmapId);
        // The block spans the full width and 40 rows whatever the bitmap's size, so a pixel at
        // (200, 1) is covered even though Size reports 20 by 20.
        surface.FillRect({0, 0, kScreenWidthPixels, 40}, kColor);
        return true;
    }
    std::optional<BitmapSize> Size(int /*bitmapId*/) const override { return BitmapSize{20, 20}; }

    // Paint is const in the interface, so the record of ids has to be mutable.
    mutable std::set<int> painted;
};

TEST_F(QtBackendTest, BitmapsComeFromThePainterTheProgramHandsIn) {
    // An id of the test's own: finding it among the painted ids shows that the backend takes the
    // keyboard bitmap from the QtLook.
    constexpr int kKeyboardButton = 4242;
    const std::string shot = fake_.root().File("flat.png");
    ReplayPlayer player(fake_.inputPanel());
    std::string error;
    ASSERT_TRUE(player.AddScript(
        "{\"do\": \"screenshot\", \"path\": \"" + shot + "\"}\n{\"do\": \"cancel\"}", error))
        << error;
    // Declared outside the block so that it outlives the backend painting through it and its ids
    // can still be read afterwards.
    FlatBitmaps bitmaps;
    {
        QtBackend backend(fake_.inputPanel(),
                          QtLook{bitmaps, fake_.platform().regional, kKeyboardButton}, &player);
        CDemoDlg demo(backend, fake_.platform());
        EXPECT_EQ(demo.DoModal(), kResultCancel);
    }
    EXPECT_TRUE(bitmaps.painted.count(kBitmapTitleBar));
    EXPECT_TRUE(bitmaps.painted.count(kKeyboardButton));
    QImage image(QString::fromStdString(shot));
    ASSERT_FALSE(image.isNull());
    // Where the title bar bitmap stood, the painter's block.
    EXPECT_TRUE(Near(QColor(image.pixel(200, 1)), 255, 0, 255));
}

TEST_F(QtBackendTest, DatePickerShowsTheRegionalDateOrder) {
    RegionalSettings regional;
    regional.dateOrder = kDateOrderYearMonthDay;
    regional.dateSeparator = '-';
    QtLook look = ProgramLook(fake_.platform());
    // Only the regional settings are replaced; the bitmaps stay the program's.
    QtBackend backend(fake_.inputPanel(), QtLook{look.bitmaps, regional, look.keyboardBitmap});
    FormDialog form(backend);
    form.SetDate(kDay, Date(2004, 3, 5, 10, 30));
    QString shown;
    QTimer::singleShot(0, [&] {
        shown = static_cast<QDateEdit*>(backend.window().Top()->WidgetFor(kDay))->text();
        form.EndDialog(kResultOk);
        backend.Refresh(form);
    });
    form.DoModal();
    EXPECT_EQ(shown.toStdString(), "2004-03-05");
}

TEST_F(QtBackendTest, ScreenshotShowsTitleBarControlsAndBottomMenuBar) {
    const std::string plain = fake_.root().File("plain.png");
    const std::string keyboard = fake_.root().File("keyboard.png");
    ReplayPlayer player(fake_.inputPanel());
    std::string error;
    // One picture before the tap on the keypad button and one after it, so the two differ by what
    // the tap brought up.
    ASSERT_TRUE(player.AddScript(
        ScriptBuilder().Screenshot(plain).Tap(DemoDlg::kAmountKeypad).Screenshot(keyboard).Cancel(),
        error))
        << error;
    {
        QtBackend backend(fake_.inputPanel(), ProgramLook(fake_.platform()), &player);
        CDemoDlg demo(backend, fake_.platform());
        EXPECT_EQ(demo.DoModal(), kResultCancel);
    }
    QImage image(QString::fromStdString(plain));
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(),
              QSize(240, QtDeviceWindow::kScreenHeight + QtDeviceWindow::kMenuBarHeight));

    // Title bar bitmap 215: light gradient on top, its dark line at the bottom, the bold title.
    EXPECT_TRUE(Near(QColor(image.pixel(200, 1)), 236, 242, 250));
    // Column 200 lies to the right of the title text, which is looked for in columns 85 to 154, so
    // its letters cannot disturb the two colour checks.
    EXPECT_TRUE(Near(QColor(image.pixel(200, 22)), 74, 108, 156));
    EXPECT_GT(DarkPixels(image, QRect(85, 3, 70, 16)), 30);
    // Controls: the drop-down's text, the OK button's accent face with its caption, the rows.
    EXPECT_GT(DarkPixels(image, QRect(6, 30, 100, 16)), 20);
    EXPECT_TRUE(AnyPixel(image, QRect(9, 230, 69, 24), 160, 194, 236));
    EXPECT_GT(DarkPixels(image, QRect(30, 232, 30, 16)), 10);
    EXPECT_GT(DarkPixels(image, QRect(108, 130, 110, 60)), 40);
    // The menu bar at the bottom shows the menus of menu 142.
    EXPECT_GT(DarkPixels(image, QRect(2, QtDeviceWindow::kScreenHeight + 3, 150, 20)), 40);

    QImage withKeyboard(QString::fromStdString(keyboard));
    ASSERT_FALSE(withKeyboard.isNull());
    // The colour must be missing from the first picture as well; otherwise finding it in the
    // second would prove nothing about the keyboard.
    EXPECT_FALSE(AnyPixel(image, QRect(0, 180, 2, 40), 200, 214, 234));
    EXPECT_TRUE(AnyPixel(withKeyboard, QRect(0, 180, 2, 40), 200, 214, 234));
}

// sendEvent delivers straight to the target and returns when it has been handled, so neither focus
// nor an active window is needed. The target must survive the press, as the release goes to it
// too. Plain characters can pass key 0, because a line edit inserts the text.
void SendKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// A button reports its click on the release, and only if that falls inside it, so both events
// carry the same centre point. The call returns after the click's handlers, including any modal
// loop they run.
void Click(QWidget* target) {
    QPointF centre(target->width() / 2.0, target->height() / 2.0);
    QPointF global = target->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

TEST_F(QtBackendTest, WidgetsDriveTheModelWhenTheUserRunsTheScreen) {
    QtBackend backend(fake_.inputPanel(), ProgramLook(fake_.platform()));
    CDemoDlg demo(backend, fake_.platform());
    QString amountAfterKeys;
    int caretAfterKeys = -1;
    int barAfterPaging = -1;
    std::string memoAfterPopup;
    bool popupSeen = false;

    QTimer::singleShot(0, [&] {
        QtDialogPage* page = backend.window().Top();
        auto* amount = static_cast<QLineEdit*>(page->WidgetFor(DemoDlg::kAmountField));
        amount->setFocus();
        // The "x" is the keystroke to be refused: four keys are sent, but three characters remain
        // and the caret stands after them.
        for (const char* c : {"1", "2", "x", "."})
            SendKey(amount, 0, QString(c));
        amountAfterKeys = amount->text();
        caretAfterKeys = amount->cursorPosition();

        auto* bar = static_cast<QScrollBar*>(page->WidgetFor(DemoDlg::kRowsBar));
        // triggerAction moves the bar as a user's click on it would and emits actionTriggered,
        // which setValue does not.
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        barAfterPaging = bar->value();

        // The popup's loop runs inside the click; a second timer answers it.
        QTimer::singleShot(0, [&] {
            // While the popup runs it is the top page, so this page differs from the one fetched
            // above.
            QtDialogPage* popup = backend.window().Top();
            popupSeen = popup->dialog().id() == DemoChoiceDlg::kDialog;
            Click(popup->WidgetFor(DemoChoiceDlg::kChoices[1]));
        });
        Click(page->WidgetFor(DemoDlg::kChoiceButton));
        // The click above returns only once the popup has closed, so the choice is already in the
        // memo.
        memoAfterPopup = demo.Text(DemoDlg::kMemoField);
        Click(page->WidgetFor(kControlOk));
    });

    EXPECT_EQ(demo.DoModal(), kResultOk);
    EXPECT_EQ(amountAfterKeys, "12.");
    EXPECT_EQ(caretAfterKeys, 3);
    EXPECT_EQ(demo.Text(DemoDlg::kAmountField), "12.");
    // Paging twice from 0 with 5 rows shown of 12 stops at 7, and a line more stays there.
    EXPECT_EQ(barAfterPaging, 7);
    EXPECT_EQ(demo.topRow(), 7);
    EXPECT_TRUE(popupSeen);
    EXPECT_EQ(memoAfterPopup, "Courses");
}

TEST_F(QtBackendTest, DropDownReportsItsPickBeforeTheClosingOfItsList) {
    QtBackend backend(fake_.inputPanel(), ProgramLook(fake_.platform()));
    FormDialog form(backend);
    QTimer::singleShot(0, [&] {
        auto* combo = static_cast<QComboBox*>(backend.window().Top()->WidgetFor(kKinds));
        // Drops what was logged while the form was set up, so that only the user's actions are
        // compared.
        form.events.clear();
        combo->showPopup();
        combo->hidePopup(); // the list closes first, as Qt does on a pick
        emit combo->activated(2);
        // Ending the form on a later turn of the loop leaves time for a report that follows the
        // pick.
        QTimer::singleShot(0, [&] {
            // Outside an event the backend learns of the change through Refresh.
            form.EndDialog(kResultOk);
            backend.Refresh(form);
        });
    });
    form.DoModal();
    EXPECT_EQ(form.events, (std::vector<std::string>{"selchange 10", "closed 10"}));
    EXPECT_EQ(form.Selection(kKinds), 2);
}

TEST_F(QtBackendTest, WidgetSignalsBecomeModelEvents) {
    QtBackend backend(fake_.inputPanel(), ProgramLook(fake_.platform()));
    FormDialog form(backend);
    form.SetDate(kDay, Date(2004, 3, 5, 10, 30));
    QTimer::singleShot(0, [&] {
        QtDialogPage* page = backend.window().Top();
        form.events.clear();
        auto* lines = static_cast<QListView*>(page->WidgetFor(kLines));
        lines->setCurrentIndex(lines->model()->index(3, 0));
        static_cast<QCheckBox*>(page->WidgetFor(kTick))->click();
        auto* day = static_cast<QDateEdit*>(page->WidgetFor(kDay));
        emit day->calendarWidget()->clicked(QDate(2004, 3, 1));
        // Queued before the click that opens the popup, because that click does not return until
        // the popup has been answered.
        QTimer::singleShot(0, [&] { Click(backend.window().Top()->WidgetFor(kButton)); });
        Click(page->WidgetFor(kOpenPopup));
        SendKey(page, Qt::Key_Escape, QString());
    });
    EXPECT_EQ(form.DoModal(), kResultCancel);
    // One entry per action, in the order taken: list, tick box, date, popup button. Escape adds
    // none and shows only in the result of DoModal.
    EXPECT_EQ(form.events,
              (std::vector<std::string>{"selchange 11", "command 14", "date 18", "command 23"}));
    EXPECT_EQ(form.Selection(kLines), 3);
    EXPECT_TRUE(form.IsChecked(kTick));
    // The picked day keeps the time of day the field had.
    EXPECT_EQ(form.Date(kDay), Date(2004, 3, 1, 10, 30));
    EXPECT_EQ(form.popupResult, PopupDialog::kButtonResult);
}

} // namespace
} // namespace tb::testing
