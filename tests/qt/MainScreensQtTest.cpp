// The main screen and its popups rendered by the Qt backend offscreen: each draws its panels,
// fields and buttons. Set TB_SCREENSHOTS to a folder to keep the pictures.
#include <cstdlib>

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

#include "entry/CDuePromptDlg.h"
#include "entry/CMainDlg.h"
#include "frame/CPasswordDlg.h"
#include "frame/CQuickPopupDlg.h"
#include "ledger/CTallyApp.h"
#include "ledger/RecordText.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtDeviceWindow.h"
#include "qt/ProgramLook.h"
#include "resources/ids/MainDlgIds.h"
#include "support/FakePlatform.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {
namespace {

// Each test plays scripts against one shared app. Shot records where a picture will go, Play runs
// a dialog that writes it, and the pictures are examined after the last dialog has closed.
class MainScreensQtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(app_.CreateLedger(fake_.root().File("t.tbk")));
        for (const char* name : {"Current", "Savings"}) {
            AccountRecord account{};
            StoreText(account.name, name);
            account.creationDate = Date(2004, 1, 10);
            ASSERT_TRUE(app_.AddAccount(account));
        }
        TypeRecord car{};
        // The record is read before it is rewritten at the same index, so the fields not set here
        // keep their values.
        unsigned index = app_.FindByName(kExpenseTypeTable, "Car");
        ASSERT_TRUE(app_.tables().expenseTypes.Read(index, car));
        car.budget = 100;
        car.budgetPeriodDays = kBudgetYear;
        ASSERT_TRUE(app_.tables().expenseTypes.Rewrite(index, car).ok());
    }

    // The path of screenshot `name`, kept for the checks at the end.
    std::string Shot(const std::string& name) {
        const char* keep = std::getenv("TB_SCREENSHOTS");
        std::string path = (keep ? std::string(keep) : fake_.root().path()) + "/" + name + ".png";
        // The path is recorded while the script is being built, before the picture exists. A
        // screenshot that is not taken therefore shows up later as an image that cannot be loaded.
        shots_.push_back(path);
        return path;
    }

    // Pixels in the area darker than mid-grey (text and glyphs).
    static int DarkPixels(const QImage& image, QRect area) {
        int dark = 0;
        // QRect's bottom and right are the last row and column inside the area, hence the
        // inclusive comparisons: a width of 240 from 0 ends at 239.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (QColor(image.pixel(x, y)).lightness() < 100)
                    ++dark;
            }
        }
        return dark;
    }

    // Plays the script on a Qt backend while `run` shows a dialog.
    void Play(const std::string& script, const std::function<int(DialogBackend&)>& run) {
        // Declared before the backend, which is given a pointer to it, so the player is destroyed
        // after the backend.
        ReplayPlayer player(fake_.inputPanel());
        std::string error;
        // A failed assertion here leaves Play but not the test that called it, which goes on with
        // its next dialog.
        ASSERT_TRUE(player.AddScript(script, error)) << error;
        QtBackend backend(fake_.inputPanel(), ProgramLook(fake_.platform()), &player);
        run(backend);
        // Fails when the dialog ended with script steps still unplayed; the value returned by
        // `run` is not checked.
        EXPECT_TRUE(player.Finished());
    }

    FakePlatform fake_;
    CTallyApp app_{fake_.platform()};
    std::vector<std::string> shots_;
};

TEST_F(MainScreensQtTest, MainScreenAndItsPopupsDraw) {
    // The three pictures come from one run of the dialog: as opened, filled in, and switched to a
    // transfer. The last step answers No to the question that closing raises.
    Play(ScriptBuilder()
             .Screenshot(Shot("main-expense"))
             .Type(MainDlg::kAmountField, "12.5")
             .Type(MainDlg::kMemoField, "fuel")
             .Select(MainDlg::kTypeList, "Car")
             .Check(MainDlg::kReconciledCheck, true)
             .Screenshot(Shot("main-filled"))
             .Select(MainDlg::kKindList, "Transfer")
             .Screenshot(Shot("main-transfer"))
             .Close()
             .AnswerNo(),
         [&](DialogBackend& backend) { return CMainDlg(backend, app_).DoModal(); });
    Play(ScriptBuilder().Screenshot(Shot("password")).Cancel(),
         [&](DialogBackend& backend) { return CPasswordDlg(backend, app_).DoModal(); });
    // The script fires the closing timer itself, so the picture is taken first and the test need
    // not wait.
    Play(ScriptBuilder().Screenshot(Shot("gauge")).Timer(CQuickPopupDlg::kCloseTimer),
         [&](DialogBackend& backend) {
             // The text and the percentage are set before DoModal, so the first drawing already
             // has them.
             CQuickPopupDlg gauge(backend, app_, QuickPopupForm::BudgetGauge);
             gauge.SetPopupText("Restaurant");
             gauge.SetPercent(35);
             return gauge.DoModal();
         });
    Play(ScriptBuilder().Screenshot(Shot("picker")).Enter(), [&](DialogBackend& backend) {
        return CQuickPopupDlg(backend, app_, QuickPopupForm::TransferType).DoModal();
    });
    Play(ScriptBuilder().Screenshot(Shot("due")).Enter(), [&](DialogBackend& backend) {
        CDuePromptDlg due(backend, fake_.platform());
        // Keep returns a yes or no, turned into a result code to suit the signature Play expects.
        return due.Keep("Current : Cash Car\n12.50 1/3/04\nfuel") ? kResultOk : kResultCancel;
    });
    for (const std::string& path : shots_) {
        QImage image(QString::fromStdString(path));
        ASSERT_FALSE(image.isNull()) << path;
        // The title bar's caption and the screen's texts.
        EXPECT_GT(DarkPixels(image, image.rect()), 150) << path;
    }
}

} // namespace
} // namespace tb::testing
