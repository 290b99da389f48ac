// The currency rates screen: the rate of the chosen row, editable outside the euro zone, written
// when the row is left.
#include "options/CCurrencyRatesDlg.h"

#include <gtest/gtest.h>

#include <cmath>

#include "options/OptionsScreenFixture.h"
#include "resources/ids/CurrencyRatesDlgIds.h"

namespace tb::testing {
namespace {

using namespace CurrencyRatesDlg;

// These are positions in the currency list, counted from 0. The table key of a row is one higher.
constexpr unsigned kDollar = 1;
constexpr unsigned kPound = 6;
constexpr unsigned kFrenchFranc = 8;
constexpr unsigned kYen = 21;

// Compares the rates held in the currency table before and after a scripted run of the screen.
class CCurrencyRatesDlgTest : public OptionsScreenFixture {
  protected:
    // Turns a list row into a table key: the dollar at row 1 is read at key 2. The result is used
    // without a check, so the row must exist.
    Amount Rate(unsigned row) { return app.tables().currencies.At(row + 1)->perEuro; }
};

// The display currency decides which row opens first. The yen's rate can be edited, while the
// franc's is fixed, so its field and keypad are disabled.
TEST_F(CCurrencyRatesDlgTest, OpensOnTheDisplayCurrencyAndShowsFiveDecimals) {
    app.settings().displayCurrencyIndex = kYen;
    fake.platform().regional.decimalSymbol = ',';
    RunScreen<CCurrencyRatesDlg>(ScriptBuilder()
                                     .Expect(kCurrencyList, {{"index", kYen}, {"text", "Yen(JPY)"}})
                                     .Expect(kRateField, {{"text", "135,15179"}, {"enabled", true}})
                                     .Select(kCurrencyList, kFrenchFranc)
                                     .Expect(kRateField, {{"text", "6,55957"}, {"enabled", false}})
                                     .Expect(kRateKeypad, {{"enabled", false}})
                                     .Cancel());
    // Choosing another row only looks at its rate and does not change the display currency.
    EXPECT_EQ(app.settings().displayCurrencyIndex, kYen);
}

// Leaving the dollar row stores 1.25, while the 0 typed for the pound is passed over. The minus
// key is dropped in the yen field, and 140.5 is stored by OK, which counts as leaving the row.
TEST_F(CCurrencyRatesDlgTest, RatesAboveZeroAreWrittenWhenTheRowIsLeft) {
    const Amount pound = Rate(kPound);
    const Amount yen = Rate(kYen);
    RunScreen<CCurrencyRatesDlg>(ScriptBuilder()
                                     .Expect(kCurrencyList, {{"index", kDollar}})
                                     .Type(kRateField, "1.25")
                                     .Select(kCurrencyList, kPound)
                                     .Type(kRateField, "0")
                                     .Select(kCurrencyList, kYen)
                                     .Keys(kRateField, "-")
                                     .Expect(kRateField, {{"text", "135.15179"}})
                                     .Type(kRateField, "")
                                     .Select(kCurrencyList, kDollar)
                                     .Expect(kRateField, {{"text", "1.25000"}})
                                     .Select(kCurrencyList, kYen)
                                     .Type(kRateField, "140.5")
                                     .Enter());
    EXPECT_EQ(Rate(kDollar), 1.25f);
    EXPECT_EQ(Rate(kPound), pound); // 0 is ignored
    // Makes sure the yen did not start at 140.5, so that the next check proves a write.
    EXPECT_NE(Rate(kYen), yen);
    EXPECT_EQ(Rate(kYen), 140.5f);
    // Converting from currency 0 to the dollar uses the typed rate without any further step.
    EXPECT_EQ(app.ConversionFactor(0, kDollar), 1.25f);
    ExpectSoundLedger();
}

// A row that is only looked at must keep its exact rate. Writing back the displayed text would
// round it to five decimals.
TEST_F(CCurrencyRatesDlgTest, LookingAtEveryRowChangesNoRate) {
    // A rate five decimals cannot show exactly: read back from its text it would become 1.25.
    CurrencyRecord dollar = *app.tables().currencies.At(kDollar + 1);
    // The next float above 1.25 is about 1.25000012, which shows as "1.25000".
    dollar.perEuro = std::nextafter(1.25f, 2.0f);
    ASSERT_TRUE(app.tables().currencies.Rewrite(kDollar + 1, dollar));
    std::vector<Amount> before;
    for (unsigned row = 0; row < kCurrencyCount; ++row)
        before.push_back(Rate(row));
    ScriptBuilder script;
    for (unsigned row = 0; row < kCurrencyCount; ++row)
        script.Select(kCurrencyList, static_cast<int>(row));
    // OK rather than Cancel, so that the last row is left in the writing way too.
    RunScreen<CCurrencyRatesDlg>(script.Enter());
    for (unsigned row = 0; row < kCurrencyCount; ++row)
        EXPECT_EQ(Rate(row), before[row]) << row;
}

// Typing into a disabled field makes the script replay throw.
TEST_F(CCurrencyRatesDlgTest, EuroZoneRatesCannotBeTyped) {
    app.settings().displayCurrencyIndex = kFrenchFranc;
    ui.Script(ScriptBuilder().Type(kRateField, "7"));
    // Built outside the EXPECT_THROW, so that only a throw from running the screen satisfies it.
    CCurrencyRatesDlg screen(ui, app);
    EXPECT_THROW(screen.DoModal(), ReplayFailure);
    EXPECT_EQ(Rate(kFrenchFranc), 6.55957f);
}

} // namespace
} // namespace tb::testing
