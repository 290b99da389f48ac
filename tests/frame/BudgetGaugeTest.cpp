// The budget gauge's figures and painting.
#include "frame/BudgetGauge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/RecordingSurface.h"
#include "resources/ids/QuickPopupDlgIds.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;

// The tests check the figures computed from a used percentage, then the texts painted from them.
// Up to 100 percent the gauge gives the rest in blue, so 35 gives 65; above that it gives the
// excess in red, so 120 gives 20. Heights shrink for long content: 9899 keeps height 40, while the
// five digits of 11900 drop to 24.
TEST(BudgetGaugeFigures, ShowsWhatIsLeftInBlueOrTheExcessInRed) {
    struct Case {
        int percent;
        int value;
        Rgb color;
        int valueHeight;
        int labelId;
    } cases[] = {
        {35, 65, kGaugeBlue, 40, QuickPopupDlg::kNetText},
        {100, 0, kGaugeBlue, 40, QuickPopupDlg::kNetText},
        {120, 20, kRed, 40, QuickPopupDlg::kExcessText},
        {9999, 9899, kRed, 40, QuickPopupDlg::kExcessText},
        {12000, 11900, kRed, 24, QuickPopupDlg::kExcessText},
        {0, 100, kGaugeBlue, 40, QuickPopupDlg::kNetText},
    };
    for (const Case& c : cases) {
        GaugeFigures figures = BudgetGaugeFigures(c.percent, "Car");
        EXPECT_EQ(figures.value, c.value) << c.percent;
        EXPECT_EQ(figures.color, c.color) << c.percent;
        EXPECT_EQ(figures.valueHeight, c.valueHeight) << c.percent;
        EXPECT_EQ(figures.labelId, c.labelId) << c.percent;
    }
}

// The limit counts characters, not bytes, so an accented name of 9 characters in 10 bytes keeps
// the larger font.
TEST(BudgetGaugeFigures, NamesOfTenCharactersOrMoreUseTheSmallerFont) {
    EXPECT_EQ(BudgetGaugeFigures(50, "Restaurant").nameHeight, 18);
    EXPECT_EQ(BudgetGaugeFigures(50, "Groceries").nameHeight, 24);
    EXPECT_EQ(BudgetGaugeFigures(50, "Épicerie!").nameHeight, 24); // 9 characters, 10 bytes
}

// All three texts take the colour of the figures. The ten-letter name shrinks to 18 while the
// label under it stays at 24.
TEST(PaintBudgetGauge, DrawsValueNameAndLabelInTheirPlaces) {
    RecordingSurface surface;
    PaintBudgetGauge(surface, Font{}, 120, "Restaurant");
    EXPECT_THAT(surface.operations(),
                ElementsAre("text '20%' in 110,32,230,69 weight 700 height 40 color 255,0,0 center",
                            "text 'Restaurant' in 2,32,100,50 weight 700 height 18 color 255,0,0 "
                            "center",
                            "text 'Excess' in 2,52,100,70 weight 700 height 24 color 255,0,0 "
                            "center"));
}

} // namespace
} // namespace tb::testing
