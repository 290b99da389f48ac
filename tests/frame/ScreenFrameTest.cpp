// The screen frame: skinned captions, help, the keyboard toggle, OK/Cancel/Enter, keyboard
// pictures, and bitmaps that stay inside their sizes.
#include "frame/ScreenFrame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/RecordingSurface.h"
#include "platform/ScriptedBackend.h"
#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "resources/HelpFile.h"
#include "strings/StringIds.h"
#include "support/FakePlatform.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using namespace DemoDlg;

// The tests cover the drawing helpers, help and keyboard functions on their own, then a framed
// screen driven by a script, and last the bitmaps. Skin records what one button draws as a list of
// texts, in drawing order. The screen tests queue steps and callbacks before DoModal, and the
// callbacks look at the open dialog between steps. The help viewer and the keyboard are fakes, so
// a test reads what was started or shown from them.
std::vector<std::string> Skin(Rect rect, int dx, int dy, Rgb color = kBlack) {
    RecordingSurface surface;
    DrawItem item{kControlOk, surface, rect, Font{}, color};
    DrawSkinButton(item, kBitmapOkButton, kOkCaption, dx, dy, kWeightBold);
    return surface.operations();
}

// The caption is centred, so moving it by 3 means moving the left edge by 6; in the same way dy 1
// moves the top edge by 2. The clip is set between save and restore so that it does not affect
// later drawing, and the bitmap is copied before it.
TEST(DrawSkinButton, CopiesTheBitmapThenCentresTheShiftedCaptionInsideTheItem) {
    EXPECT_THAT(Skin({0, 0, 69, 25}, 3, 1, kRed),
                ElementsAre("bitmap 220 at 0,0 clip 0,0,69,25", "save", "clip 0,0,69,25",
                            "text 'OK' in 6,2,69,25 weight 700 height 11 color 255,0,0 center",
                            "restore"));
}

TEST(DrawSkinButton, TitleCaptionSitsTwoPixelsHigherThanAButtonCaption) {
    // The caption is centred in its rectangle; dy -2 moves the top edge 4 pixels up.
    auto button = Skin({0, 0, 240, 23}, 0, 0);
    auto title = Skin({0, 0, 240, 23}, 0, kTitleCaptionDy);
    // Entry 3 is the caption, after the bitmap, the save and the clip.
    EXPECT_THAT(button[3], HasSubstr("in 0,0,240,23"));
    EXPECT_THAT(title[3], HasSubstr("in 0,-4,240,23"));
}

TEST(ShowHelp, StartsTheViewerOnTheInstalledManualAtTheTopic) {
    FakePlatform fake;
    ShowHelp(fake.platform(), kHelpTopicMainContents);
    ShowHelp(fake.platform(), kHelpTopicBankingFees);
    const std::string program = fake.platform().folders.program;
    ASSERT_EQ(fake.process().started.size(), 2u);
    EXPECT_EQ(fake.process().started[0].program, "xdg-open");
    EXPECT_EQ(fake.process().started[0].argument, HelpTopicUrl(program, "Main_Contents"));
    EXPECT_EQ(fake.process().started[1].argument, HelpTopicUrl(program, "Banking_Fees"));
}

// Stands for a keyboard whose state cannot be told, and counts the attempts to change it.
class UnreadablePanel final : public InputPanel {
  public:
    std::optional<bool> IsShown() override { return std::nullopt; }
    void SetShown(bool) override { ++writes; }
    int writes = 0;
};

TEST(ToggleInputPanel, InvertsAReadableStateAndLeavesAnUnreadableOne) {
    InputPanelState panel;
    ToggleInputPanel(panel);
    EXPECT_TRUE(IsInputPanelShown(panel));
    ToggleInputPanel(panel);
    EXPECT_FALSE(IsInputPanelShown(panel));

    // An unreadable state counts as not shown, yet the toggle must not take that as hidden and
    // switch the keyboard on. No write at all is the expected result.
    UnreadablePanel unreadable;
    ToggleInputPanel(unreadable);
    EXPECT_EQ(unreadable.writes, 0);
    EXPECT_FALSE(IsInputPanelShown(unreadable));
}

TEST(AmountColor, IsRedForNegativeOrExpenseAmounts) {
    EXPECT_EQ(AmountColor(true), (Rgb{255, 0, 0}));
    EXPECT_EQ(AmountColor(false), (Rgb{0, 0, 0}));
}

// The frame alone on the demonstration's template, its keyboard picture bound to the memo.
class FramedDemo final : public ScreenFrame {
  public:
    FramedDemo(DialogBackend& backend, Platform& platform)
        : ScreenFrame(backend, platform, DialogTemplateFor(DemoDlg::kDialog)) {
        // Only the memo's picture is bound, so the amount keypad has to find its field in another
        // way.
        BindKeyboard(kKeyboardPicture, kMemoField);
    }
};

class ScreenFrameTest : public ::testing::Test {
  protected:
    // The order of these members matters: the backend takes the fake's keyboard, and the screen
    // takes both the backend and the platform.
    FakePlatform fake_;
    ScriptedBackend ui_{fake_.inputPanel()};
    FramedDemo demo_{ui_, fake_.platform()};
};

struct EndCase {
    std::string step;
    int result;
};

TEST_F(ScreenFrameTest, OkCancelAndEnterEndTheScreen) {
    const EndCase cases[] = {
        {ScriptBuilder().Click(kControlOk), kResultOk},
        {ScriptBuilder().Enter(), kResultOk},
        {ScriptBuilder().Click(kControlCancel), kResultCancel},
    };
    for (const EndCase& c : cases) {
        // A new backend and screen for each case keep the log and state of an ended screen out of
        // the next one.
        ScriptedBackend ui(fake_.inputPanel());
        FramedDemo demo(ui, fake_.platform());
        ui.Script(c.step);
        EXPECT_EQ(demo.DoModal(), c.result) << c.step;
    }
}

// Typing in the memo first puts the focus there, so the tap on the keypad has to move it to the
// amount. The keyboard state carries over from tap to tap: shown, hidden, then shown again by the
// memo's picture.
TEST_F(ScreenFrameTest, KeyboardPictureFocusesItsFieldAndTogglesTheKeyboard) {
    // The keypad next to the amount is bound to no field: it finds the amount by place.
    ui_.Script(ScriptBuilder().Type(kMemoField, "memo").Tap(kAmountKeypad));
    ui_.Then(kDialog, [&](Dialog& top) {
        EXPECT_EQ(top.focus(), kAmountField);
        EXPECT_TRUE(IsInputPanelShown(fake_.inputPanel()));
    });
    ui_.Script(ScriptBuilder().Tap(kAmountKeypad));
    ui_.Then(kDialog, [&](Dialog& top) {
        EXPECT_EQ(top.focus(), kAmountField);
        EXPECT_FALSE(IsInputPanelShown(fake_.inputPanel()));
    });
    // A tap on the keyboard picture, by its place on the screen.
    ui_.Script(ScriptBuilder().TapAt(225, 90));
    ui_.Then(kDialog, [&](Dialog& top) {
        EXPECT_EQ(top.focus(), kMemoField);
        EXPECT_TRUE(IsInputPanelShown(fake_.inputPanel()));
    });
    ui_.Script(ScriptBuilder().Cancel());
    demo_.DoModal();
}

// The log entry shows that help was asked for once, and the started process shows that it led to a
// single viewer.
TEST_F(ScreenFrameTest, HelpOnAScreenWithoutASectionOpensTheContents) {
    ui_.Script(ScriptBuilder().Help().Cancel());
    demo_.DoModal();
    ASSERT_EQ(ui_.Events("help").size(), 1u);
    ASSERT_EQ(fake_.process().started.size(), 1u);
    EXPECT_THAT(fake_.process().started[0].argument, HasSubstr("Tallybook.htm#Main_Contents"));
}

TEST_F(ScreenFrameTest, TitleBarAndButtonsDrawTheirSkins) {
    // The drawings are taken while the screen is open, so this callback is queued before the
    // Cancel step that ends it.
    ui_.Then(kDialog, [](Dialog& top) {
        EXPECT_THAT(ScriptedBackend::Drawing(top, kControlTitleBar),
                    Contains("text 'Tallybook' in 0,-4,240,23 weight 700 height 11 color 0,0,0 "
                             "center"));
        EXPECT_THAT(ScriptedBackend::Drawing(top, kControlTitleBar),
                    Contains(HasSubstr("bitmap 215 at 0,0")));
        EXPECT_THAT(ScriptedBackend::Drawing(top, kControlOk), Contains(HasSubstr("bitmap 220")));
        EXPECT_THAT(ScriptedBackend::Drawing(top, kControlCancel),
                    Contains(HasSubstr("text 'Cancel'")));
        // The template names the choice button's caption.
        EXPECT_THAT(ScriptedBackend::Drawing(top, kChoiceButton),
                    Contains(HasSubstr("text 'Other...'")));
    });
    ui_.Script(ScriptBuilder().Cancel());
    demo_.DoModal();
}

// Fails the test when a drawing call reaches outside the bitmap's size.
class BoundsSurface final : public Surface {
  public:
    BoundsSurface(int id, int width, int height) : id_(id), width_(width), height_(height) {}
    void FillRect(const Rect& r, Rgb) override { Check(r); }
    void FillRoundRect(const Rect& r, int, Rgb) override { Check(r); }
    void FillEllipse(const Rect& r, Rgb) override { Check(r); }
    void FillPolygon(std::span<const Point> points, Rgb) override {
        // A point is checked as an empty rectangle, so a corner lying exactly on the right or
        // bottom edge is accepted.
        for (Point p : points)
            Check({p.x, p.y, p.x, p.y});
    }
    void FrameRect(const Rect& r, Rgb, int) override { Check(r); }
    void Line(Point a, Point b, Rgb, int, bool) override {
        // A line may run in either direction, so its ends are sorted into a rectangle first. The
        // line width is not part of the check.
        Check({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    void Text(const Rect& r, std::string_view, const TextStyle&) override { Check(r); }
    int TextWidth(std::string_view, const Font&) override { return 0; }
    void Bitmap(int, Point, const Rect&) override { ADD_FAILURE() << id_ << " nests a bitmap"; }
    void Save() override {}
    void Restore() override {}
    // The check compares plain coordinates with the size, so a moved origin would make its result
    // meaningless; it counts as a failure instead.
    void Translate(int, int) override { ADD_FAILURE() << id_ << " moves the origin"; }
    void ClipTo(const Rect&) override {}
    // Counts the checked drawing calls, so a bitmap that draws nothing can be told from one that
    // stays inside.
    int calls = 0;

  private:
    void Check(const Rect& r) {
        ++calls;
        // Right and bottom may equal the size: with a width of 10, a rectangle from 0 to 10 passes
        // and one from 0 to 11 fails.
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= width_ && r.bottom <= height_)
            << "bitmap " << id_ << " draws at " << FormatRect(r);
    }
    int id_;
    int width_;
    int height_;
};

TEST(Bitmaps, EveryFrameBitmapDrawsInsideItsSize) {
    const int ids[] = {188, 204, 205, 206, 207, 210, 215, 219, 220, 222, 223,
                       247, 260, 261, 274, 287, 288, 289, 291, 320, 321};
    for (int id : ids) {
        auto size = FindBitmapSize(id);
        // The size is dereferenced below, so an id without one must stop the test here.
        ASSERT_TRUE(size) << id;
        BoundsSurface surface(id, size->width, size->height);
        EXPECT_TRUE(PaintBitmap(surface, id));
        EXPECT_GT(surface.calls, 0) << id;
    }
    RecordingSurface nothing;
    // An unknown id returns false and leaves the surface untouched.
    EXPECT_FALSE(PaintBitmap(nothing, 9999));
    EXPECT_TRUE(nothing.operations().empty());
}

} // namespace
} // namespace tb::testing
