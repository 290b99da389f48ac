// String ids that several files use: button captions, list entries, periods, names the program
// gives, and common messages. Month and weekday names come with their lookups in StringTable.h;
// ids only one screen uses sit in that screen's ids header (src/resources/ids/).
#pragma once

namespace tb {

// Button captions.
inline constexpr int kOkCaption = 32804; // the frame's OK button
inline constexpr int kValidateCaption =
    32824; // "OK" of the main screen's button and the due prompt
inline constexpr int kCancelCaption = 32836;
inline constexpr int kDeleteCaption = 32807;
inline constexpr int kRepeatCaption = 32820; // also the repetition screen's title

// Titles and labels several screens show.
inline constexpr int kProductNameText = 32783;
inline constexpr int kTypeText = 32843;
inline constexpr int kModeText = 32844;
inline constexpr int kNameText = 32882;
inline constexpr int kModifyTitle = 32794; // "Modify": the modify screen and the type kind popup
inline constexpr int kAccountText = 32837;
inline constexpr int kEffectiveOnText = 32846;

// Entries of the main screen's lists and of the demonstration.
inline constexpr int kExpenseText = 32812;
inline constexpr int kIncomeText = 32813;
inline constexpr int kTransferText = 32814;
inline constexpr int kChooseText = 32816; // "-Choose-": a list with nothing chosen
inline constexpr int kModifyText = 32817; // "-Modify-": the last entry, opens the list's editor
inline constexpr int kNoText = 32848;
inline constexpr int kYesText = 32856;
inline constexpr int kIndefinitelyText = 32849;
inline constexpr int kOtherText = 32850;   // "Other..."
inline constexpr int kLastDayText = 32869; // the day list's entry after "30"
inline constexpr int kAllText = 32969;     // the account lists' entry for every account

// Periods.
inline constexpr int kDaysText = 32851;
inline constexpr int kWeeksText = 32852;
inline constexpr int kMonthsText = 32853;
inline constexpr int kYearsText = 32854;
inline constexpr int kNotApplicableText = 32855;

// Names the program gives.
inline constexpr int kNewNameText = 32864;      // a new account, mode or type
inline constexpr int kFirstAccountName = 32868; // the account the first run asks for
inline constexpr int kBankFeeTypeName = 32885;  // the expense type that receives bank fees

// Messages.
inline constexpr int kFormerDateText = 32793;
inline constexpr int kNoTypeText = 32809;
// An amount a ledger record cannot keep to the cent.
inline constexpr int kUnholdableAmountText = 33091;
inline constexpr int kWaitText = 33029;

} // namespace tb
