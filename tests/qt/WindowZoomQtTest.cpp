// The device window's zoom: the step that fits a screen, the steps of Ctrl++ and Ctrl+-, the zoom
// kept in the registry file and read back, and the window laid out again at each zoom.
#include <optional>

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include "platform/DialogTestDialogs.h"
#include "platform/qt/QtZoom.h"
#include "qt/ProgramLook.h"
#include "qt/QtUser.h"
#include "support/FakePlatform.h"

namespace tb::testing {
namespace {

constexpr int kWindowWidth = kScreenWidthPixels;
constexpr int kWindowHeight = QtDeviceWindow::kScreenHeight + QtDeviceWindow::kMenuBarHeight;

TEST(WindowZoom, FitsTheAvailableScreen) {
    struct Case {
        int width, height, expected;
    } cases[] = {
        {1920, 1080, 200}, // full HD, and with a panel taking 40 pixels
        {1920, 1040, 200}, {1366, 768, 150}, {2560, 1440, 300},
        {3840, 2160, 400}, {800, 600, 125},  {320, 240, 100}, // never below the handheld's size
        {1080, 1920, 250}, {400, 1920, 100},                  // portrait: the width decides
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittingZoom(c.width, c.height, kWindowWidth, kWindowHeight), c.expected)
            << c.width << "x" << c.height;
}

TEST(WindowZoom, StepsUpAndDownWithinTheSteps) {
    struct Case {
        int from, steps, expected;
    } cases[] = {
        {100, 1, 125},  {200, 1, 250}, {400, 1, 400},  {200, -1, 175},
        {100, -1, 100}, {110, 1, 125}, {110, -1, 100}, {200, -3, 125},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepZoom(c.from, c.steps), c.expected) << c.from << " by " << c.steps;
}

TEST(WindowZoom, ReadsOnlyAStepBack) {
    EXPECT_EQ(ParseZoom("250"), 250);
    for (const char* wrong : {"", "260", "250%", "-100", "99999999999", "2.5"})
        EXPECT_EQ(ParseZoom(wrong), std::nullopt) << wrong;
}

class WindowZoomQtTest : public ::testing::Test {
  protected:
    // The zoom the window opens at on the test's screen when nothing is kept.
    static int ScreenZoom() {
        QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        return FittingZoom(available.width(), available.height(), kWindowWidth, kWindowHeight);
    }
    std::optional<std::string> Kept() {
        return fake.platform().registry.ReadString(kWindowKey, kZoomValue);
    }

    FakePlatform fake;
    QtZoomChoice kept{&fake.platform().registry, true};
};

TEST_F(WindowZoomQtTest, OpensFittedAndKeepsWhatTheUserChooses) {
    {
        QtBackend backend(fake.inputPanel(), ProgramLook(fake.platform()), nullptr, kept);
        EXPECT_EQ(backend.window().zoom(), ScreenZoom());
        EXPECT_EQ(Kept(), std::nullopt);
        backend.window().SetZoom(200);
        backend.window().ZoomBy(1);
        EXPECT_EQ(backend.window().zoom(), 250);
        EXPECT_EQ(Kept(), "250");
    }
    {
        QtBackend backend(fake.inputPanel(), ProgramLook(fake.platform()), nullptr, kept);
        EXPECT_EQ(backend.window().zoom(), 250);
        backend.window().ZoomBy(-1);
        EXPECT_EQ(Kept(), "200");
        backend.window().ResetZoom();
        EXPECT_EQ(backend.window().zoom(), ScreenZoom());
        EXPECT_EQ(Kept(), std::nullopt);
    }
    // A value the window did not write is passed over.
    ASSERT_TRUE(fake.platform().registry.WriteString(kWindowKey, kZoomValue, "1000"));
    QtBackend backend(fake.inputPanel(), ProgramLook(fake.platform()), nullptr, kept);
    EXPECT_EQ(backend.window().zoom(), ScreenZoom());
}

TEST_F(WindowZoomQtTest, WithoutARegistryNothingIsKeptAndTheWindowOpensAtTheHandheldSize) {
    QtBackend backend(fake.inputPanel(), ProgramLook(fake.platform()));
    EXPECT_EQ(backend.window().zoom(), kNoZoom);
    EXPECT_EQ(backend.window().size(), QSize(kWindowWidth, kWindowHeight));
    backend.window().ZoomBy(2);
    EXPECT_EQ(backend.window().zoom(), 150);
    EXPECT_EQ(Kept(), std::nullopt);
}

TEST_F(WindowZoomQtTest, EveryControlAndPopupIsLaidOutAgainAtTheNewZoom) {
    QtBackend backend(fake.inputPanel(), ProgramLook(fake.platform()));
    FormDialog form(backend);
    QRect amount, popup, window;
    QFont font;
    RunWithUser(backend, form, [&] {
        backend.window().SetZoom(175);
        QtDialogPage* page = backend.window().Top();
        amount = page->WidgetFor(kAmount)->geometry();
        font = page->WidgetFor(kAmount)->font();
        window = backend.window().geometry();
        // A popup opened now sits at the new zoom too.
        QTimer::singleShot(0, [&] {
            popup = backend.window().Top()->geometry();
            backend.window().Top()->dialog().EndDialog(kResultCancel);
            backend.Refresh(backend.window().Top()->dialog());
        });
        EXPECT_TRUE(DialogDriver(form).Click(kOpenPopup).ok());
    });
    EXPECT_EQ(window.size(), QSize(420, 492));
    EXPECT_EQ(amount, ZoomRect(form.FindControl(kAmount)->rect, 175));
    EXPECT_EQ(popup, ZoomRect(UnitsToPixels(kPopupTemplate.rect), 175));
    EXPECT_EQ(font.pixelSize(), 17); // the 11-pixel dialog font, a tenth smaller, at 175 %
}

} // namespace
} // namespace tb::testing
