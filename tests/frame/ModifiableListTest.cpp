// The "-Modify-" list: its fill, the entry that opens the editor behind the lock, the refill.
#include "frame/ModifiableList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "resources/ids/PasswordDlgIds.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;

// The tests put a ModifiableList on a dialog that holds a single drop-down and call it directly,
// without running that dialog. Fill writes the names of a table followed by the entry that opens
// the editor. Modify and Edit pass through the lock first, then run the editor callback, and
// Modify selects the entry whose key came back. The ledger starts with four modes, so the modify
// entry is at index 4.
constexpr int kList = 10;
constexpr ControlTemplate kControls[] = {{kList, ControlKind::DropDown, {0, 0, 80, 12}}};
constexpr DialogTemplate kTemplate{500, {0, 0, 160, 156}, "", kControls};

class ModifiableListTest : public LedgerScreenTest {
  protected:
    std::vector<std::string> Items() const { return dialog.controls().front().items.Ordered(); }

    Dialog dialog{ui, kTemplate};
};

// Fill leaves nothing selected. The modify entry has no record behind it, so its key is 0, the
// same value an editor returns for no choice.
TEST_F(ModifiableListTest, FillsTheNamesThenModifyAndKnowsWhenModifyIsChosen) {
    ModifiableList modes(dialog, app, kList);
    modes.Fill(kModeTable);
    EXPECT_THAT(Items(), ElementsAre("Cash", "Cheque", "Credit Card", "Transfer", "-Modify-"));
    EXPECT_EQ(dialog.Selection(kList), kNoSelection);
    dialog.Select(kList, 1);
    EXPECT_FALSE(modes.IsModifyChosen());
    EXPECT_EQ(modes.SelectedKey(), ledger.KeyOf(kModeTable, "Cheque"));
    dialog.Select(kList, 4);
    EXPECT_TRUE(modes.IsModifyChosen());
    EXPECT_EQ(modes.SelectedKey(), 0u);
}

TEST_F(ModifiableListTest, ModifyRunsTheEditorAndShowsTheKeyItReturned) {
    const std::uint32_t cheque = ledger.KeyOf(kModeTable, "Cheque");
    struct Case {
        int whenKeyMissing;
        std::uint32_t returned;
        int shown;
    } cases[] = {
        {0, cheque, 1},
        {0, 0, 0},
        {kNoSelection, 0, kNoSelection},
    };
    // When the editor returns 0, whenKeyMissing gives the selection: index 0 in the second case,
    // none in the third.
    for (const Case& c : cases) {
        ModifiableList modes(dialog, app, kList, c.whenKeyMissing);
        modes.Fill(kModeTable);
        dialog.Select(kList, 4);
        // The editor adds a mode: the refill shows it.
        EXPECT_TRUE(modes.Modify([&] {
            ledger.AddMode("Voucher");
            return c.returned;
        }));
        EXPECT_EQ(dialog.Selection(kList), c.shown);
        // Voucher sorts after Transfer, so after the refill it stands just before the modify
        // entry.
        EXPECT_EQ(dialog.ItemText(kList, dialog.ItemCount(kList) - 2), "Voucher");
        // The added mode must go, because the next case again expects the modify entry at index 4.
        ASSERT_TRUE(app.DeleteMode(ledger.KeyOf(kModeTable, "Voucher")));
    }
}

TEST_F(ModifiableListTest, AShutLockRunsNoEditorAndGoesBackToTheFirstEntry) {
    fake.password().password = "secret";
    app.SetLocked(true);
    ModifiableList modes(dialog, app, kList);
    modes.Fill(kModeTable);
    dialog.Select(kList, 4);
    // The callback counts its runs before returning 0, so the count shows whether the lock was
    // passed.
    int edits = 0;
    ui.Script(ScriptBuilder().On(PasswordDlg::kDialog).Cancel());
    EXPECT_FALSE(modes.Modify([&] { return ++edits, std::uint32_t{0}; }));
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(dialog.Selection(kList), 0);
    // Edit, from a menu, leaves the selection where it was.
    dialog.Select(kList, 2);
    ui.Script(ScriptBuilder().On(PasswordDlg::kDialog).Cancel());
    EXPECT_FALSE(modes.Edit([&] { return ++edits, std::uint32_t{0}; }));
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(dialog.Selection(kList), 2);
    // No steps are left over, so both calls really opened the password popup.
    EXPECT_TRUE(ui.player().Finished());
}

} // namespace
} // namespace tb::testing
