// The main, account and type screens at the zoom the window opens at on a full-HD display: every
// text fits its field, label, box or button, captions painted by the screens included, and
// drop-down lists open as wide as their longest entry. TB_SCREENSHOTS keeps the pictures.
#include <cstdlib>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "entry/CAccountDlg.h"
#include "entry/CMainDlg.h"
#include "entry/CTypeDlg.h"
#include "ledger/CTallyApp.h"
#include "platform/DialogDriver.h"
#include "platform/qt/QtSurface.h"
#include "qt/ProgramLook.h"
#include "qt/QtUser.h"
#include "resources/ids/AccountDlgIds.h"
#include "resources/ids/MainDlgIds.h"
#include "resources/ids/TypeDlgIds.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "support/FakePlatform.h"
#include "support/LedgerBuilder.h"

namespace tb::testing {
namespace {

using ::testing::IsEmpty;

// The fixture works out its zoom from these two numbers and not from the real display, so the
// expected sizes are the same on each machine.
constexpr int kFullHdWidth = 1920;
constexpr int kFullHdHeight = 1080;
constexpr std::uint32_t kDollar = 1; // "Dollar(USD)" in the currency table

// Paints like the window does and notes every text wider than the rectangle it is painted in.
class MeasuringSurface final : public Surface {
  public:
    // The painter must already carry the zoom when it comes in: widths here are compared in the
    // screen's own units.
    MeasuringSurface(QPainter& painter, const BitmapPainter& bitmaps) : inner_(painter, bitmaps) {}

    // The texts that were too wide, in the order they were painted. A text painted twice is listed
    // twice, and an empty list means that each one fitted.
    std::vector<std::string> cut;

    void FillRect(const Rect& r, Rgb c) override { inner_.FillRect(r, c); }
    void FillRoundRect(const Rect& r, int radius, Rgb c) override {
        inner_.FillRoundRect(r, radius, c);
    }
    void FillEllipse(const Rect& r, Rgb c) override { inner_.FillEllipse(r, c); }
    void FillPolygon(std::span<const Point> points, Rgb c) override {
        inner_.FillPolygon(points, c);
    }
    void FrameRect(const Rect& r, Rgb c, int width) override { inner_.FrameRect(r, c, width); }
    void Line(Point from, Point to, Rgb c, int width, bool dashed) override {
        inner_.Line(from, to, c, width, dashed);
    }
    // Measures the text with the font it will be painted in, then paints it whether it fits or
    // not. The height is not compared.
    void Text(const Rect& rect, std::string_view text, const TextStyle& style) override {
        // An exact fit passes: a text 60 wide in a rectangle 60 wide is not noted, one 61 wide is.
        if (inner_.TextWidth(text, style.font) > rect.width())
            cut.push_back(std::string(text));
        inner_.Text(rect, text, style);
    }
    // The screen gets the real surface's measure, so a layout that depends on text widths comes
    // out as it does in the window.
    int TextWidth(std::string_view text, const Font& font) override {
        return inner_.TextWidth(text, font);
    }
    void Bitmap(int bitmapId, Point at, const Rect& clip) override {
        inner_.Bitmap(bitmapId, at, clip);
    }
    void Save() override { inner_.Save(); }
    void Restore() override { inner_.Restore(); }
    // Moving the origin does not disturb the check in Text, which reads a rectangle's width and
    // not its position.
    void Translate(int dx, int dy) override { inner_.Translate(dx, dy); }
    void ClipTo(const Rect& rect) override { inner_.ClipTo(rect); }

  private:
    QtSurface inner_;
};

// The texts of the page's widgets that their widgets cut, named by control id.
std::vector<std::string> CutWidgetTexts(QtDialogPage& page, Dialog& dialog) {
    std::vector<std::string> cut;
    // An entry looks like 12 "Fuel", so a failed test shows both the control and the text that did
    // not fit.
    auto note = [&](int id, const QString& text) {
        cut.push_back(std::to_string(id) + " \"" + text.toStdString() + "\"");
    };
    // Walks the model's controls and looks up the widget of each, so a failure can be named by the
    // id the dialog uses.
    for (const Control& control : dialog.controls()) {
        QWidget* widget = page.WidgetFor(control.id);
        // Without a visible widget there is no widget text to cut. Captions that the screen paints
        // itself are measured by MeasuringSurface in Check.
        if (!widget || widget->isHidden())
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        // The widget classes tested in this chain do not derive from one another, so the order of
        // the casts does not matter. A widget of another class goes through unchecked.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A wrapping label can always break its lines to the width, so what can fail is the
            // height those lines need. A label on one line fails by its width.
            const bool fits =
                label->wordWrap()
                    ? label->heightForWidth(label->width()) <= label->height()
                    : metrics.horizontalAdvance(label->text()) <= label->contentsRect().width();
            if (!fits)
                note(control.id, label->text());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // The style is asked for the edit field because the arrow takes part of the combo's
            // width; comparing with the whole width would miss a text running under the arrow.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            // With nothing selected the combo shows its placeholder, so that is the text which has
            // to fit.
            const QString shown =
                combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
            if (metrics.horizontalAdvance(shown) > field.width())
                note(control.id, shown);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // The frame and the field's own margin on each side.
            const int inner = edit->width() - 2 * (2 + 2);
            // With 4 taken on each side, a field 100 wide leaves 92 for its text.
            if (metrics.horizontalAdvance(edit->text()) > inner)
                note(control.id, edit->text());
        } else if (auto* date = qobject_cast<QDateEdit*>(widget)) {
            // The size hint counts the frame and the arrow along with the date, so no margins are
            // subtracted here.
            if (date->sizeHint().width() > date->width())
                note(control.id, date->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A box without a text needs room for its box only.
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect box =
                button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button);
            // A captioned button needs its full size hint in both directions, since a caption can
            // be cut in height as well as in width.
            const QSize wanted = button->sizeHint();
            const bool fits = button->text().isEmpty() ? button->rect().contains(box)
                                                       : wanted.width() <= button->width() &&
                                                             wanted.height() <= button->height();
            if (!fits)
                note(control.id, button->text());
        }
    }
    return cut;
}

// Holds a ledger with two accounts on a fake platform and a window at the full-HD zoom. Each
// screen test hands its dialog to Check, which measures the widgets' texts and the painted ones
// separately.
class FullHdScreensQtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ledger.Create(fake.root().File("t.tbk")));
        ledger.accountDefaults = {.created = Date(2004, 1, 10), .defaultMode = "Cash"};
        // The account the first run makes, in dollars as there, and one more for transfers.
        ledger.AddAccount(
            LoadString(kFirstAccountName),
            {.currency = kDollar, .created = Date(2004, 1, 10), .defaultMode = "Cash"});
        ledger.AddAccount("Savings");
        // Set before a dialog is run, so that its page is laid out at this zoom.
        backend.window().SetZoom(zoom);
    }

    // Plays `fill` on the screen, then checks every text and keeps a picture named `name`.
    void Check(Dialog& dialog, const std::string& name,
               const std::function<void(DialogDriver&)>& fill) {
        // The checks run inside the callback because they need the page the window holds for the
        // dialog while it is open.
        RunWithUser(backend, dialog, [&] {
            DialogDriver driver(dialog);
            fill(driver);
            // The driver works on the dialog, so the widgets are brought up to date before their
            // texts are measured.
            backend.Refresh(dialog);
            QtDialogPage* page = backend.window().PageFor(dialog);
            EXPECT_THAT(CutWidgetTexts(*page, dialog), IsEmpty()) << name;
            // The image has the page's zoomed size while the painter is scaled by the same zoom,
            // so the screen paints in its own units: at 200 the factor is 2.0. The pixels are not
            // examined, just the list in surface.cut.
            QImage image(page->size(), QImage::Format_RGB32);
            QPainter painter(&image);
            painter.scale(zoom / 100.0, zoom / 100.0);
            MeasuringSurface surface(painter, ProgramLook(fake.platform()).bitmaps);
            DialogDriver(dialog).PaintBackground(surface);
            for (const Control& control : dialog.controls()) {
                // Hidden controls are left out, as their captions are not on the screen.
                if (control.visible)
                    DialogDriver(dialog).DrawControl(control.id, surface);
            }
            EXPECT_THAT(surface.cut, IsEmpty()) << name;
            // The picture kept is the window's own, not the image painted above for measuring.
            if (const char* keep = std::getenv("TB_SCREENSHOTS")) {
                EXPECT_TRUE(backend.SaveScreenshot(std::string(keep) + "/" + name + ".png"));
            }
        });
    }

    // The menu bar counts towards the height, because the window has to fit the display together
    // with it.
    const int zoom = FittingZoom(kFullHdWidth, kFullHdHeight, kScreenWidthPixels,
                                 QtDeviceWindow::kScreenHeight + QtDeviceWindow::kMenuBarHeight);
    // The order of these members matters: the app is built on the fake platform and the ledger
    // builder on the app, and they are destroyed in reverse.
    FakePlatform fake;
    CTallyApp app{fake.platform()};
    LedgerBuilder ledger{app};
    QtBackend backend{fake.inputPanel(), ProgramLook(fake.platform())};
};

TEST_F(FullHdScreensQtTest, OpensAtTwiceTheHandheldSize) {
    EXPECT_EQ(zoom, 200);
    // At a zoom of 200 this is 240 by 281 in the screen's own units, each doubled.
    EXPECT_EQ(backend.window().size(), QSize(480, 562));
}

TEST_F(FullHdScreensQtTest, MainScreenShowsEveryTextWhole) {
    CMainDlg main(backend, app);
    Check(main, "fullhd-main", [](DialogDriver& d) {
        EXPECT_TRUE(d.Type(MainDlg::kAmountField, "1234.56").ok());
        EXPECT_TRUE(d.Type(MainDlg::kMemoField, "Fuel for the car").ok());
        EXPECT_TRUE(d.SelectText(MainDlg::kTypeList, "Car").ok());
        EXPECT_TRUE(d.Check(MainDlg::kReconciledCheck, true).ok());
    });
    // A fresh dialog, so nothing typed for the expense carries over into the transfer.
    CMainDlg transfer(backend, app);
    Check(transfer, "fullhd-transfer", [](DialogDriver& d) {
        EXPECT_TRUE(d.SelectText(MainDlg::kKindList, "Transfer").ok());
        EXPECT_TRUE(d.Type(MainDlg::kAmountField, "250000.50").ok());
    });
}

TEST_F(FullHdScreensQtTest, AccountAndTypeScreensShowEveryTextWhole) {
    CAccountDlg account(backend, app, 0, LoadString(kFirstAccountName));
    Check(account, "fullhd-account",
          [](DialogDriver& d) { EXPECT_TRUE(d.Type(AccountDlg::kBalanceField, "1250.00").ok()); });
    CTypeDlg type(backend, app, false, TypeForm::Set, ledger.KeyOf(kExpenseTypeTable, "Car"));
    Check(type, "fullhd-type",
          [](DialogDriver& d) { EXPECT_TRUE(d.Type(TypeDlg::kBudgetField, "300").ok()); });
}

TEST_F(FullHdScreensQtTest, DropDownListsOpenAsWideAsTheirLongestEntry) {
    CMainDlg main(backend, app);
    int widest = 0, open = 0, closed = 0;
    RunWithUser(backend, main, [&] {
        // The cast is unchecked and relies on the currency list being shown by a QComboBox.
        auto* currencies =
            static_cast<QComboBox*>(backend.window().Top()->WidgetFor(MainDlg::kCurrencyList));
        for (int i = 0; i < currencies->count(); ++i)
            widest = std::max(widest,
                              currencies->fontMetrics().horizontalAdvance(currencies->itemText(i)));
        closed = currencies->width();
        currencies->showPopup();
        // The viewport leaves out the list's frame and any scroll bar, so this is the room the
        // entries really have. It is read while the popup is open.
        open = currencies->view()->viewport()->width();
        currencies->hidePopup();
    });
    // "British Pound(GBP)" is wider than the closed field, not than the open list.
    EXPECT_GT(widest, closed);
    // The check before this one gives it its meaning: if no entry were wider than the closed
    // field, a list merely as wide as the field would pass too.
    EXPECT_GE(open, widest);
}

} // namespace
} // namespace tb::testing
