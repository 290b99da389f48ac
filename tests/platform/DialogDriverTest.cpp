// The dialog model driven directly: the scrolling rule, refused edits, limits, radio groups,
// list notifications, taps and the checks that stop impossible actions.
#include "platform/DialogDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/DialogTestDialogs.h"
#include "platform/ReorderInPlace.h"
#include "platform/ScriptedBackend.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Tests the dialog toolkit without a real screen. The first tests call the reorder, scroll, unit
// and template text code directly. The others use a fixture where a DialogDriver acts as the user
// on a FormDialog, and they read back the form's state or its list of events. Driver calls return
// a result: an impossible action gives an error text, while an edit the form refuses still counts
// as ok and just leaves the text as it was. Init must run before any action, and it leaves an
// event of its own, so tests that compare the whole list clear it first.
struct ScrollCase {
    ScrollState state;
    ScrollRequest request;
    int thumb;
    int expected;
};

TEST(ReorderInPlace, GivesWhatACopyInTheNewOrderGives) {
    // Single cycles, fixed points, several cycles and a reversal.
    const std::vector<std::vector<std::uint32_t>> orders = {{},
                                                            {0},
                                                            {1, 0},
                                                            {0, 1, 2},
                                                            {2, 0, 1},
                                                            {1, 2, 0},
                                                            {3, 2, 1, 0},
                                                            {0, 2, 1, 4, 3, 6, 5, 7},
                                                            {5, 0, 6, 1, 7, 2, 3, 4}};
    for (const std::vector<std::uint32_t>& order : orders) {
        std::vector<std::string> items;
        // Strings too long for the small-string buffer are really moved out of, so an item read
        // after its move would normally show up as empty.
        for (std::size_t i = 0; i < order.size(); ++i)
            items.push_back("line " + std::to_string(i) + " long enough not to be short");
        std::vector<std::string> expected;
        // The expected list is copied first because ReorderInPlace overwrites items.
        for (std::uint32_t from : order)
            expected.push_back(items[from]);
        ReorderInPlace(items, order);
        EXPECT_EQ(items, expected) << order.size() << " items";
    }
}

TEST(ScrollRule, MovesAndClampsBetweenMinimumAndLimit) {
    // 12 rows (range 0..11) with 10 shown: the limit is 11 - 10 + 1 = 2.
    const ScrollState twelveRows{0, 11, 10, 0};
    // Already at the limit, so a line down stays at 2, and a page up would pass the minimum and
    // stops at 0.
    const ScrollState atTwo{0, 11, 10, 2};
    // Here the formula gives 3 - 10 + 1 = -6, below the minimum, so a list that fits on its page
    // must stay at 0.
    const ScrollState fewRows{0, 3, 10, 0};
    // Only the Thumb rows carry a thumb value: 9 is cut to 2, -4 is raised to 0 and 1 is taken as
    // it is.
    const ScrollCase cases[] = {
        {twelveRows, ScrollRequest::PageDown, 0, 2}, {twelveRows, ScrollRequest::LineDown, 0, 1},
        {twelveRows, ScrollRequest::LineUp, 0, 0},   {twelveRows, ScrollRequest::Bottom, 0, 2},
        {twelveRows, ScrollRequest::Thumb, 9, 2},    {twelveRows, ScrollRequest::Thumb, -4, 0},
        {atTwo, ScrollRequest::LineDown, 0, 2},      {atTwo, ScrollRequest::PageUp, 0, 0},
        {atTwo, ScrollRequest::Top, 0, 0},           {atTwo, ScrollRequest::Thumb, 1, 1},
        {fewRows, ScrollRequest::PageDown, 0, 0},    {fewRows, ScrollRequest::Bottom, 0, 0},
    };
    for (const ScrollCase& c : cases) {
        EXPECT_EQ(ApplyScroll(c.state, c.request, c.thumb), c.expected)
            << ScrollRequestName(c.request) << " from " << c.state.position << " thumb " << c.thumb
            << " max " << c.state.maximum;
    }
}

// The input is x, y, width and height; the result is left, top, right and bottom. The figures fit
// factors of 1.5 across and 13/8 down, so 156 high gives 253.5, rounded to 254.
TEST(DialogUnits, MapTheFullFormOntoTheScreenWidth) {
    EXPECT_EQ(UnitsToPixels({0, 0, 160, 156}), (Rect{0, 0, 240, 254}));
    // The title bar is 14 units high: the 23 pixels of its bitmap.
    EXPECT_EQ(UnitsToPixels({0, 0, 160, 14}), (Rect{0, 0, 240, 23}));
    // Position and size are rounded apart and then added: left 49.5 becomes 50, width 139.5
    // becomes 140, so right is 190. Scaling the right edge itself, 126 units, would give 189.
    EXPECT_EQ(UnitsToPixels({33, 86, 93, 17}), (Rect{50, 140, 190, 168}));
}

// Texts named by string id come through the loader the dialog is built with; without one the
// template's own texts stay, and owner-drawn captions are left to the screen that paints them.
TEST(DialogTemplateTexts, StringIdsLoadThroughTheLoaderHandedIn) {
    constexpr int kLabel = 30;
    constexpr int kOwnText = 31;
    constexpr int kSkinned = 32;
    constexpr int kLabelString = 7001;
    constexpr int kCaptionString = 7002;
    // Static, because the constexpr layout below refers to this array and needs an address that is
    // a constant.
    static constexpr ControlTemplate controls[] = {
        {.id = kLabel, .kind = ControlKind::Static, .rect = {0, 0, 40, 10}, .textId = kLabelString},
        {kOwnText, ControlKind::Static, {0, 12, 40, 10}, "as written"},
        {.id = kSkinned,
         .kind = ControlKind::OwnerDraw,
         .rect = {0, 24, 40, 10},
         .textId = kLabelString},
    };
    // Has both a caption of its own and a string id, so the test can show that the loaded text
    // wins and that the own text is the fallback.
    constexpr DialogTemplate layout{kFormDialog, {0, 0, 160, 156}, "Own", controls, kCaptionString};
    // The question mark makes a lookup with an unexpected id visible in the comparisons.
    StringLoader strings = [](int id) {
        return id == kLabelString ? "label" : id == kCaptionString ? "caption" : "?";
    };
    InputPanelState panel;
    ScriptedBackend backend(panel);

    Dialog loaded(backend, layout, strings);
    EXPECT_EQ(loaded.caption(), "caption");
    EXPECT_EQ(loaded.Text(kLabel), "label");
    EXPECT_EQ(loaded.Text(kOwnText), "as written");
    EXPECT_EQ(loaded.Text(kSkinned), "");

    // Without a loader the label is empty, since its template has only an id and no text to fall
    // back on.
    Dialog unloaded(backend, layout);
    EXPECT_EQ(unloaded.caption(), "Own");
    EXPECT_EQ(unloaded.Text(kLabel), "");
}

class DialogDriverTest : public ::testing::Test {
  protected:
    // The order of these members matters: each is built from the one declared before it.
    InputPanelState panel_;
    ScriptedBackend backend_{panel_};
    FormDialog form_{backend_};
    DialogDriver driver_{form_};

    // Runs the form's own setup, which fills the lists and sets the scroll range and text limit
    // that the tests rely on.
    void SetUp() override { driver_.Init(); }
};

// The handler writes the position it reads into its event, so "to 2" shows the new position was
// stored before the handler ran.
TEST_F(DialogDriverTest, ScrollingWritesTheRuledPositionBeforeTheHandlerRuns) {
    ASSERT_TRUE(driver_.Scroll(kBar, ScrollRequest::PageDown).ok());
    EXPECT_EQ(form_.ScrollPos(kBar), 2);
    EXPECT_EQ(form_.events.back(), "scroll 19 to 2");
}

// The third argument of Type places the caret. The x would make 12x34, which the form refuses, so
// both the text and the caret must return to what they were.
TEST_F(DialogDriverTest, RefusedKeystrokeRestoresTextAndCaret) {
    ASSERT_TRUE(driver_.Type(kAmount, "1234", 2).ok());
    ASSERT_EQ(form_.Caret(kAmount), 2);

    ASSERT_TRUE(driver_.Keys(kAmount, "x").ok());

    EXPECT_EQ(form_.Text(kAmount), "1234");
    EXPECT_EQ(form_.Caret(kAmount), 2);
}

// From 19 with the caret at 1, the 2 gives 129, the a is refused on its own, and the 3 gives 1239
// with the caret at 3. One refused key does not discard the others.
TEST_F(DialogDriverTest, KeysGoThroughTheFilterOneAtATimeAtTheCaret) {
    ASSERT_TRUE(driver_.Type(kAmount, "19", 1).ok());
    ASSERT_TRUE(driver_.Keys(kAmount, "2a3").ok());
    EXPECT_EQ(form_.Text(kAmount), "1239");
    EXPECT_EQ(form_.Caret(kAmount), 3);
}

// Type replaces the text in one step, so the points make the form refuse all of it; the digits are
// not picked out to leave 125.
TEST_F(DialogDriverTest, RefusedReplacementKeepsTheEarlierText) {
    ASSERT_TRUE(driver_.Type(kAmount, "12").ok());
    ASSERT_TRUE(driver_.Type(kAmount, "12.5.").ok());
    EXPECT_EQ(form_.Text(kAmount), "12");
    EXPECT_EQ(form_.Caret(kAmount), 2);
}

TEST_F(DialogDriverTest, TextLimitStopsTypingButNotTheProgram) {
    // The form limits this field to 5 characters. Text that is too long is cut, not refused, and
    // the call still succeeds.
    ASSERT_TRUE(driver_.Type(kMemo, "abcdefgh").ok());
    EXPECT_EQ(form_.Text(kMemo), "abcde");
    ASSERT_TRUE(driver_.Keys(kMemo, "z").ok());
    EXPECT_EQ(form_.Text(kMemo), "abcde");
    // Limits count characters, not bytes.
    ASSERT_TRUE(driver_.Type(kMemo, "éééééé").ok());
    EXPECT_EQ(form_.Text(kMemo), "ééééé");
    // The limit binds the user's input only, so a screen can put a longer text in the field
    // itself.
    form_.SetText(kMemo, "a longer text set by the screen");
    EXPECT_EQ(form_.Text(kMemo), "a longer text set by the screen");
}

// A group starts at a radio button with kStyleGroup and runs to the next such button: the first
// two form one group and the third stands alone. A radio is cleared by choosing another in its
// group, so unticking it directly is an error.
TEST_F(DialogDriverTest, RadioButtonsUntickTheirGroupOnly) {
    ASSERT_TRUE(driver_.Check(kOtherGroupRadio, true).ok());
    ASSERT_TRUE(driver_.Check(kFirstRadio, true).ok());
    ASSERT_TRUE(driver_.Check(kSecondRadio, true).ok());

    EXPECT_FALSE(form_.IsChecked(kFirstRadio));
    EXPECT_TRUE(form_.IsChecked(kSecondRadio));
    EXPECT_TRUE(form_.IsChecked(kOtherGroupRadio));
    EXPECT_FALSE(driver_.Check(kSecondRadio, false).ok());
}

TEST_F(DialogDriverTest, DropDownReportsSelectionThenClosingAndListBoxOnlySelection) {
    form_.events.clear();
    ASSERT_TRUE(driver_.Select(kKinds, 2).ok());
    ASSERT_TRUE(driver_.SelectText(kLines, "line 4").ok());
    EXPECT_THAT(form_.events, ElementsAre("selchange 10", "closed 10", "selchange 11"));
    EXPECT_EQ(form_.Selection(kLines), 4);
}

TEST_F(DialogDriverTest, DeletingEntriesKeepsTheSelectionOnItsEntry) {
    form_.Select(kLines, 3);
    form_.DeleteItem(kLines, 1);
    EXPECT_EQ(form_.Selection(kLines), 2);
    EXPECT_EQ(form_.ItemText(kLines, 2), "line 3");
    form_.DeleteItem(kLines, 2);
    EXPECT_EQ(form_.Selection(kLines), kNoSelection);
}

TEST_F(DialogDriverTest, TapAtPointGoesToTheSmallestControlThere) {
    // The owner-drawn button lies on the background picture.
    Rect button = form_.FindControl(kButton)->rect;
    form_.events.clear();
    // This point lies inside both the button and the picture behind it, and the smaller one takes
    // the tap. The button answers with a command, the picture with a tap event.
    ASSERT_TRUE(driver_.TapAt({button.left + 2, button.top + 2}).ok());
    Rect background = form_.FindControl(kBackground)->rect;
    ASSERT_TRUE(driver_.TapAt({background.right - 2, background.bottom - 2}).ok());
    EXPECT_THAT(form_.events, ElementsAre("command 21", "tap 22"));
}

TEST_F(DialogDriverTest, DatePickReportsTheClosedCalendar) {
    ASSERT_TRUE(driver_.PickDate(kDay, 1078444800).ok());
    EXPECT_EQ(form_.Date(kDay), 1078444800u);
    EXPECT_EQ(form_.events.back(), "date 18");
}

// The action also receives the form, so a case can hide or disable a control first. The reason is
// only a fragment of the expected error text.
struct RefusedCase {
    const char* what;
    std::function<ActionResult(DialogDriver&, FormDialog&)> act;
    const char* because;
};

TEST_F(DialogDriverTest, ImpossibleActionsAreRefusedWithTheirReason) {
    // The list of kinds has three entries, numbered 0 to 2, so 3 is the first index past the end.
    const RefusedCase cases[] = {
        {"missing control", [](DialogDriver& d, FormDialog&) { return d.Click(999); },
         "has no control 999"},
        {"wrong kind", [](DialogDriver& d, FormDialog&) { return d.Type(kKinds, "x"); },
         "does not take this action"},
        {"hidden",
         [](DialogDriver& d, FormDialog& f) {
             f.Show(kButton, false);
             return d.Click(kButton);
         },
         "is hidden"},
        {"disabled",
         [](DialogDriver& d, FormDialog& f) {
             f.Enable(kTick, false);
             return d.Check(kTick, true);
         },
         "is disabled"},
        {"no such entry", [](DialogDriver& d, FormDialog&) { return d.Select(kKinds, 3); },
         "has no entry 3"},
        {"timer not running", [](DialogDriver& d, FormDialog&) { return d.Timer(1); },
         "has no timer 1"},
        {"menu command", [](DialogDriver& d, FormDialog&) { return d.Menu(32775); },
         "no menu command 32775"},
        {"tap on nothing",
         [](DialogDriver& d, FormDialog&) {
             // The scroll bar covers this column down to pixel 98 and the radio button below
             // starts at 137, so 110 falls in the gap.
             return d.TapAt({239, 110});
         },
         "meets no control"},
    };
    for (const RefusedCase& c : cases) {
        // Each case gets its own form, because hiding or disabling a control would otherwise carry
        // over to the next one.
        FormDialog form(backend_);
        DialogDriver driver(form);
        driver.Init();
        // Removes what Init recorded, so an empty list afterwards proves that the refused action
        // reached none of the recording handlers.
        form.events.clear();
        ActionResult result = c.act(driver, form);
        EXPECT_THAT(result.error, HasSubstr(c.because)) << c.what;
        EXPECT_TRUE(form.events.empty()) << c.what;
    }
}

// Reading a missing control gives an empty text and writing to one does nothing visible. The first
// id is kept, the later 4343 is not, and taking it resets the report to 0.
TEST_F(DialogDriverTest, UsingAMissingControlIsReportedOnce) {
    EXPECT_EQ(form_.Text(4242), "");
    form_.SetText(4343, "x");
    EXPECT_EQ(form_.TakeMissingControl(), 4242);
    EXPECT_EQ(form_.TakeMissingControl(), 0);
}

} // namespace
} // namespace tb::testing
