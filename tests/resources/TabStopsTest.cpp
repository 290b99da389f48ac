// Every screen template's Tab walk: title bars, bottom bars and panels are passed over, and the
// screen's OK button and fields are reached.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ScriptedBackend.h"
#include "platform/TabOrder.h"
#include "resources/AccountDlgTemplate.h"
#include "resources/ChartDlgTemplate.h"
#include "resources/DialogTemplates.h"
#include "resources/DuePromptDlgTemplate.h"
#include "resources/EditListDlgTemplate.h"
#include "resources/FirstInstallDlgTemplate.h"
#include "resources/HistoryDlgTemplate.h"
#include "resources/ListEditDlgTemplate.h"
#include "resources/MainDlgTemplate.h"
#include "resources/ModeDlgTemplate.h"
#include "resources/PasswordDlgTemplate.h"
#include "resources/QuickPopupDlgTemplate.h"
#include "resources/RepeatDlgTemplate.h"
#include "resources/TypeDlgTemplate.h"
#include "resources/TypeKindDlgTemplate.h"
#include "resources/VariationDlgTemplate.h"

namespace tb::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Builds a dialog from each template and checks its Tab walk in both directions: bars and wide
// panels must be absent, OK buttons and edit fields present. Other kinds of control are not
// checked. A new template must be added to this list to be covered.
TEST(TabStops, EveryTemplateWalksItsControlsAndNeverItsBars) {
    const DialogTemplate* templates[] = {
        &AccountDlgTemplate(),
        &ChartDlgTemplate(),
        &DuePromptDlgTemplate(),
        &EditListDlgTemplate(),
        &SymbolSelectDlgTemplate(),
        &HistoryDlgTemplate(),
        &FirstInstallDlgTemplate(),
        &ListEditDlgTemplate(),
        &MainDlgTemplate(),
        &ModeDlgTemplate(),
        &PasswordDlgTemplate(),
        &QuickPopupDlgTemplate(),
        &RepeatDlgTemplate(),
        &TypeDlgTemplate(),
        &TypeKindDlgTemplate(),
        &VariationDlgTemplate(),
        &DialogTemplateFor(DemoDlg::kDialog),
        &DialogTemplateFor(DemoChoiceDlg::kDialog),
    };
    // Declared before the backend that is built on it, so it is also destroyed after it.
    InputPanelState panel;
    ScriptedBackend backend(panel);
    for (const DialogTemplate* layout : templates) {
        // A fresh dialog for each template, gone before the next one is built on the same backend.
        Dialog dialog(backend, *layout);
        const std::vector<int> walk = TabOrder(dialog);
        EXPECT_THAT(walk, Not(Contains(kControlTitleBar))) << "dialog " << layout->id;
        EXPECT_THAT(walk, Not(Contains(kControlBottomBar))) << "dialog " << layout->id;
        for (const Control& control : dialog.controls()) {
            // An owner-drawn control counts as a panel only when it is at least as wide as the
            // screen. Narrower ones may or may not be in the walk, and nothing is asked of them.
            bool ownerDrawnPanel = control.kind == ControlKind::OwnerDraw &&
                                   control.rect.width() >= kScreenWidthPixels;
            if (ownerDrawnPanel) {
                EXPECT_THAT(walk, Not(Contains(control.id)))
                    << "dialog " << layout->id << " panel " << control.id;
            }
            // Checked only for controls the template has, so a screen without an OK button or edit
            // fields still passes.
            if (control.id == kControlOk || control.kind == ControlKind::Edit) {
                EXPECT_THAT(walk, Contains(control.id))
                    << "dialog " << layout->id << " control " << control.id;
            }
        }
    }
}

} // namespace
} // namespace tb::testing
