// The keyboard's walk over a dialog: which controls Tab stops on, in which order, where it starts,
// and what Enter does on the control it reached, played through the scripted backend.
#include "platform/TabOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/DialogDriver.h"
#include "platform/DialogTestDialogs.h"
#include "platform/ScriptedBackend.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TabOrderTest : public ::testing::Test {
  protected:
    // The ids the "focus" events of the log name, in order.
    std::vector<int> Walk() const {
        std::vector<int> ids;
        for (const auto& event : ui_.Events("focus"))
            ids.push_back(event["id"].get<int>());
        return ids;
    }

    InputPanelState panel_;
    ScriptedBackend ui_{panel_};
};

TEST_F(TabOrderTest, StopsOnFieldsListsBoxesAndButtonsInTemplateOrder) {
    FormDialog form(ui_);
    DialogDriver(form).Init();
    // Texts, pictures and the scroll bar are passed over.
    EXPECT_THAT(TabOrder(form),
                ElementsAre(kKinds, kLines, kAmount, kMemo, kTick, kFirstRadio, kSecondRadio,
                            kOtherGroupRadio, kDay, kButton, kOpenPopup));
    form.Show(kMemo, false);
    form.Enable(kTick, false);
    EXPECT_THAT(TabOrder(form), ElementsAre(kKinds, kLines, kAmount, kFirstRadio, kSecondRadio,
                                            kOtherGroupRadio, kDay, kButton, kOpenPopup));
}

struct StepCase {
    int from;
    bool backward;
    int expected;
};

TEST_F(TabOrderTest, NextStopWrapsRoundAndStartsFromAnyControl) {
    FormDialog form(ui_);
    form.Show(kAmount, false);
    const StepCase cases[] = {
        {kKinds, false, kLines},     {kLines, false, kMemo}, // the hidden amount is passed over
        {kOpenPopup, false, kKinds}, {kKinds, true, kOpenPopup},
        {kNoFocus, false, kKinds},   {kNoFocus, true, kOpenPopup},
        {kPicture, false, kButton},  {kPicture, true, kDay},  // a picture is no stop, but a place
        {kAmount, false, kMemo},     {kAmount, true, kLines}, // so is the hidden field
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(NextTabStop(form, c.from, c.backward), c.expected)
            << "from " << c.from << (c.backward ? " backward" : " forward");
}

TEST_F(TabOrderTest, StyleBitsAddPicturesAndRemovePanels) {
    constexpr int kSign = 40;
    constexpr int kPanel = 41;
    constexpr int kField = 42;
    static constexpr ControlTemplate controls[] = {
        {kPanel, ControlKind::OwnerDraw, {0, 0, 160, 40}, "", 0, kStyleNoTabStop},
        {kSign, ControlKind::Picture, {0, 50, 12, 12}, "", 0, kStyleTabStop},
        {kField, ControlKind::Edit, {20, 50, 60, 12}},
    };
    static constexpr DialogTemplate layout{600, {0, 0, 160, 156}, "", controls};
    Dialog dialog(ui_, layout);
    EXPECT_THAT(TabOrder(dialog), ElementsAre(kSign, kField));
}

TEST_F(TabOrderTest, KeyboardStartsInTheFirstFieldNeverOnAButton) {
    static constexpr ControlTemplate buttonFirst[] = {
        {kButton, ControlKind::OwnerDraw, {0, 0, 40, 14}},
        {kAmount, ControlKind::Edit, {0, 20, 60, 12}},
    };
    static constexpr DialogTemplate withField{600, {0, 0, 160, 156}, "", buttonFirst};
    Dialog dialog(ui_, withField);
    DialogDriver(dialog).Init();
    EXPECT_EQ(dialog.focus(), kAmount);

    // Only buttons: no focus, so Enter stays the screen's OK.
    PopupDialog popup(ui_);
    DialogDriver(popup).Init();
    EXPECT_EQ(popup.focus(), kNoFocus);
}

TEST_F(TabOrderTest, ReplayWalksAndLogsEveryStopBothWays) {
    FormDialog form(ui_);
    ui_.Script(R"(
{"do": "tab"}
{"do": "tab"}
{"do": "tab", "back": true}
{"do": "tab", "back": true}
{"do": "tab", "back": true}
{"do": "cancel"}
)");
    form.DoModal();
    // The form starts in its first field, the drop-down list.
    EXPECT_THAT(Walk(), ElementsAre(kLines, kAmount, kLines, kKinds, kOpenPopup));
}

TEST_F(TabOrderTest, EnterPressesTheButtonTheKeyboardIsOnElseItIsOk) {
    FormDialog form(ui_);
    // Back from the first field to the last button, which opens the popup; its button ends it.
    ui_.Script(R"(
{"dialog": 500, "do": "tab", "back": true}
{"dialog": 500, "do": "enter"}
{"dialog": 501, "do": "click", "id": 21}
{"dialog": 500, "do": "tab"}
{"dialog": 500, "do": "enter"}
)");
    EXPECT_EQ(form.DoModal(), kResultOk);
    EXPECT_EQ(form.popupResult, PopupDialog::kButtonResult);
    EXPECT_THAT(form.events, ElementsAre("init", "command 23"));
}

TEST_F(TabOrderTest, EnterOnAPictureStopTapsIt) {
    constexpr int kSign = 40;
    static constexpr ControlTemplate controls[] = {
        {kAmount, ControlKind::Edit, {0, 0, 60, 12}},
        {kSign, ControlKind::Picture, {0, 50, 12, 12}, "", 0, kStyleTabStop},
    };
    static constexpr DialogTemplate layout{600, {0, 0, 160, 156}, "", controls};
    class Tapped final : public Dialog {
      public:
        explicit Tapped(DialogBackend& backend) : Dialog(backend, layout) {}
        int taps = 0;

      protected:
        void OnTap(int id) override { taps += id == kSign; }
    } dialog(ui_);
    ui_.Script(R"({"do": "tab"}
{"do": "enter"}
{"do": "tab"}
{"do": "enter"}
)");
    EXPECT_EQ(dialog.DoModal(), kResultOk);
    EXPECT_EQ(dialog.taps, 1);
}

TEST_F(TabOrderTest, TabOnADialogWithoutStopsStopsTheScript) {
    static constexpr ControlTemplate controls[] = {
        {kPicture, ControlKind::Picture, {0, 0, 12, 12}},
    };
    static constexpr DialogTemplate layout{600, {0, 0, 160, 156}, "", controls};
    Dialog dialog(ui_, layout);
    ui_.Script(R"({"do": "tab"})");
    try {
        dialog.DoModal();
        FAIL() << "the tab step was played";
    } catch (const ReplayFailure& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("dialog 600 has no control the keyboard reaches"));
    }
}

} // namespace
} // namespace tb::testing
