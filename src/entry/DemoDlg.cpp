// The demonstration screen: an entry form, a scrolled owner-drawn list, a popup and a timer.
#include "entry/DemoDlg.h"

#include <cstdio>

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/ProgramVersion.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

using namespace DemoDlg;
using DemoChoiceDlg::kChoices;

namespace {

// Exercises the toolkit's controls with fixed sample data and no ledger. OnInitDialog fills the
// form, and later events arrive through the overridden handlers: edits and kind changes lead to
// ShowAmount, the scroll bar moves topRow_, and DrawRows paints the panel from it. The choice
// popup and the file chooser both put their result into the memo field. The timer button shows the
// wait popup, which stays up until OnTimer takes it down.
constexpr int kCalculationTimer = 1;
constexpr int kCalculationMilliseconds = 1200;
constexpr int kMemoLimit = 59;
constexpr int kAmountLimit = 10;
constexpr int kRowHeight = 13;

constexpr const char* kVersionText = kProgramNameAndVersion;
constexpr const char* kFutureDateText = "Cette date est dans le futur.";
constexpr const char* kDemoFilter = "Tallybook file|*.tbk||";

constexpr const char* kAccounts[] = {"Compte courant", "Livret A", "Carte"};
constexpr const char* kCurrencies[] = {"Euro",         "Dollar US", "Livre",
                                       "Franc suisse", "Yen",       "Couronne"};
constexpr const char* kChoiceTexts[] = {"Loyer", "Courses", "Essence"};

// A popup of three choices; its result is the choice's position, or Cancel.
class CDemoChoiceDlg final : public ScreenFrame {
  public:
    CDemoChoiceDlg(DialogBackend& backend, Platform& platform)
        : ScreenFrame(backend, platform, DialogTemplateFor(DemoChoiceDlg::kDialog)) {
        for (int i = 0; i < DemoChoiceDlg::kChoiceCount; ++i)
            SetSkin(kChoices[i], kBitmapChoiceButton, kChoiceTexts[i], kWeightNormal);
    }

  protected:
    // Ends the popup with the position of the pressed button added to kFirstChoice; other ids go
    // to the base class.
    void OnCommand(int id) override {
        for (int i = 0; i < DemoChoiceDlg::kChoiceCount; ++i) {
            if (id == kChoices[i])
                return EndDialog(kFirstChoice + i);
        }
        ScreenFrame::OnCommand(id);
    }
    // Enter does not pick a choice here.
    void OnOK() override {}

  public:
    // Choices are reported from 10 upwards, so the caller can tell them from other results by
    // range.
    static constexpr int kFirstChoice = 10;
};

// Makes a sample amount from the row number alone, so a row shows the same text at each repaint.
// Row 3 gives 12 + 21 and 111 % 100, that is "33.11"; row 11 gives "89.07", with %02d keeping the
// zero.
std::string RowAmount(int row) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", 12 + row * 7, (row * 37) % 100);
    return text;
}

} // namespace

// Runs on the text after each edit, so unfinished input such as "12." or "." has to pass. "12.34"
// passes, while "12.345" fails at its third decimal and "1.2.3" at its second dot.
bool IsDemoAmountText(const std::string& text) {
    int dots = 0;
    int decimals = 0;
    for (char c : text) {
        if (c == '.') {
            if (++dots > 1)
                return false;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        if (dots == 1 && ++decimals > 2)
            return false;
    }
    return true;
}

CDemoDlg::CDemoDlg(DialogBackend& backend, Platform& platform)
    : ScreenFrame(backend, platform, DialogTemplateFor(DemoDlg::kDialog)) {
    // The keypad next to the amount finds its field by place; the keyboard is bound by id.
    BindKeyboard(kKeyboardPicture, kMemoField);
}

void CDemoDlg::OnInitDialog() {
    SetMenuBar(MenuBarFrom(MainMenu()));
    // The order counts: ShowAmount takes position 1 as income.
    for (int kind : {kExpenseText, kIncomeText, kTransferText})
        AddItem(kKindList, LoadString(kind));
    Select(kKindList, 0);
    for (const char* account : kAccounts)
        AddItem(kAccountList, account);
    for (const char* currency : kCurrencies)
        AddItem(kCurrencyList, currency);
    Select(kCurrencyList, 0);
    LedgerDate now = platform().clock.Now();
    // Drops the time of day, leaving the start of the day.
    shownDate_ = now - now % kSecondsPerDay;
    SetDate(kDatePicker, shownDate_);
    LimitText(kAmountField, kAmountLimit);
    LimitText(kMemoField, kMemoLimit);
    SetChecked(kMonthlyRadio, true);
    const Control* panel = FindControl(kRowsPanel);
    // Only whole rows count: a panel 100 high shows 100 / 13 = 7. Without a panel the page is one
    // row.
    int shownRows = panel ? panel->rect.height() / kRowHeight : 1;
    SetScrollRange(kRowsBar, 0, kRowCount - 1, shownRows);
    // Comes after the kind is selected, since the colours depend on it.
    ShowAmount();
    SetFocus(kAmountField);
}

void CDemoDlg::OnCommand(int id) {
    switch (id) {
    case kChoiceButton: {
        CDemoChoiceDlg choice(backend(), platform());
        int result = choice.DoModal();
        // Result 11 is position 1, "Courses". A result outside the range, such as Cancel, leaves
        // the memo as it is; without this test it would index past the texts.
        if (result >= CDemoChoiceDlg::kFirstChoice &&
            result < CDemoChoiceDlg::kFirstChoice + DemoChoiceDlg::kChoiceCount)
            SetText(kMemoField, kChoiceTexts[result - CDemoChoiceDlg::kFirstChoice]);
        return;
    }
    case kTimerButton:
        backend().ShowWaitPopup(LoadString(kWaitText));
        // The handler returns at once and the popup stays up; OnTimer ends the wait 1200
        // milliseconds later.
        SetTimer(kCalculationTimer, kCalculationMilliseconds);
        return;
    case kCmdAbout:
        MessageBox(kVersionText);
        return;
    case kCmdImport:
        if (Question(LoadString(kNoProfileQuestion)))
            ChooseAndExport(false);
        return;
    case kCmdExport:
        ChooseAndExport(true);
        return;
    default:
        ScreenFrame::OnCommand(id);
    }
}

// Serves both import and export; save picks the kind of chooser. The chosen path is only shown in
// the memo field, no file is read or written here, and a cancelled choice changes nothing.
void CDemoDlg::ChooseAndExport(bool save) {
    FileChoice choice;
    choice.save = save;
    choice.filter = kDemoFilter;
    choice.defaultName = "TallyBase";
    choice.defaultExtension = "tbk";
    choice.folder = platform().folders.documents;
    choice.hideReadOnly = true;
    choice.askOverwrite = true;
    choice.askCreate = true;
    if (auto path = ChooseFile(choice))
        SetText(kMemoField, *path);
}

void CDemoDlg::OnSelChange(int id) {
    if (id == kKindList)
        ShowAmount();
}

bool CDemoDlg::OnEditChange(int id) {
    if (id != kAmountField)
        return true;
    // Returning false refuses the edit before ShowAmount can copy the text.
    if (!IsDemoAmountText(Text(kAmountField)))
        return false;
    ShowAmount();
    return true;
}

void CDemoDlg::OnDateClosed(int id) {
    if (id != kDatePicker)
        return;
    // Dates in the future are refused and the previous one is put back.
    if (Date(kDatePicker) > platform().clock.Now()) {
        SetDate(kDatePicker, shownDate_);
        MessageBox(kFutureDateText);
        return;
    }
    // Remembers the last accepted date, which is the one put back after a refusal.
    shownDate_ = Date(kDatePicker);
}

void CDemoDlg::OnTimer(int timerId) {
    if (timerId != kCalculationTimer)
        return;
    // Stops the timer first, so one press of the button gives one run.
    KillTimer(kCalculationTimer);
    backend().HideWaitPopup();
    SetText(kTimerButton, "Fini");
}

void CDemoDlg::OnScroll(int id, ScrollRequest /*request*/) {
    if (id != kRowsBar)
        return;
    // The position is taken from the bar itself, so the request is not needed.
    topRow_ = ScrollPos(kRowsBar);
    Invalidate(kRowsPanel);
}

void CDemoDlg::OnDrawItem(DrawItem& item) {
    if (item.id == kRowsPanel)
        return DrawRows(item);
    ScreenFrame::OnDrawItem(item);
}

// Paints from topRow_ down until the rows or the panel run out; with topRow_ 4 the first line
// reads "Op 5". The last band may reach past the bottom edge.
void CDemoDlg::DrawRows(DrawItem& item) {
    Surface& surface = item.surface;
    surface.FillRect(item.rect, kWhite);
    TextStyle style;
    style.font = item.font;
    for (int line = 0; topRow_ + line < kRowCount; ++line) {
        int top = item.rect.top + line * kRowHeight;
        if (top >= item.rect.bottom)
            break;
        int row = topRow_ + line;
        Rect band{item.rect.left, top, item.rect.right, top + kRowHeight};
        // Shading goes by row, not by line, so the stripes move with the rows when scrolling.
        if (row % 2 == 1)
            surface.FillRect(band, Rgb{238, 243, 250});
        style.align = TextAlign::Left;
        style.color = kBlack;
        surface.Text(band.Offset(3, 0), "Op " + std::to_string(row + 1), style);
        style.align = TextAlign::Right;
        // Rows 0, 3, 6 and 9 take the income colour, the others the expense colour.
        style.color = AmountColor(row % 3 != 0);
        surface.Text({band.left, band.top, band.right - 3, band.bottom}, RowAmount(row), style);
    }
    // Drawn last, because the bands would paint over the frame.
    surface.FrameRect(item.rect, Rgb{160, 176, 198}, 1);
}

// Copies the amount field to the display text, with "0.00" for an empty field, and colours both by
// the selected kind.
void CDemoDlg::ShowAmount() {
    bool income = Selection(kKindList) == 1;
    std::string amount = Text(kAmountField);
    SetText(kAmountText, amount.empty() ? "0.00" : amount);
    SetTextColor(kAmountText, AmountColor(!income));
    SetTextColor(kAmountField, AmountColor(!income));
}

} // namespace tb
