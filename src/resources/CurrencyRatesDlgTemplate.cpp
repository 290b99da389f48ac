// Controls of the currency rates screen on the 160 x 156 unit form: "1 Euro =" the rate of the
// currency chosen below it.
#include "resources/CurrencyRatesDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace CurrencyRatesDlg;

constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {kEuroLabel, K::Static, {4, 32, 30, 10}, "1 Euro ="},
    {kRateField, K::Edit, {36, 30, 60, 12}, "", 0, kStyleRight},
    {kRateKeypad, K::Picture, {98, 27, 18, 18}, "", kBitmapKeypad},
    {kCurrencyList, K::DropDown, {36, 50, 110, 12}},
    {kControlBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
};

constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kTitleText};

} // namespace

const DialogTemplate& CurrencyRatesDlgTemplate() {
    return kTemplate;
}

} // namespace tb
