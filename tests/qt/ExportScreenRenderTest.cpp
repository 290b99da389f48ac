// The export screen rendered by the Qt backend offscreen: title, question, the three formats,
// the QIF date order and the Export and Cancel buttons. TB_SCREENSHOT_DIR keeps the PNG.
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include "export/CExportDlg.h"
#include "export/ExportRun.h"
#include "ledger/CTallyApp.h"
#include "platform/qt/QtBackend.h"
#include "qt/ProgramLook.h"
#include "support/FakePlatform.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {
namespace {

int DarkPixels(const QImage& image, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (QColor(image.pixel(x, y)).lightness() < 100)
                ++count;
        }
    }
    return count;
}

TEST(ExportScreenRender, DrawsTheQuestionTheFormatsTheDateOrderAndTheButtons) {
    FakePlatform fake;
    CTallyApp app{fake.platform()};
    ASSERT_TRUE(app.CreateLedger(fake.root().File("t.tbk")));
    app.settings().exportFormat = kExportQif;
    ReplayPlayer player{fake.inputPanel()};
    QtBackend backend{fake.inputPanel(), ProgramLook(fake.platform()), &player};
    const char* kept = std::getenv("TB_SCREENSHOT_DIR");
    const std::string path = (kept ? std::string(kept) : fake.root().path()) + "/export.png";
    std::string error;
    ASSERT_TRUE(player.AddScript(ScriptBuilder().Screenshot(path).Cancel().str(), error)) << error;
    CExportDlg screen(backend, app);
    screen.DoModal();
    EXPECT_TRUE(player.Finished());

    const QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 240);
    EXPECT_GT(DarkPixels(image, QRect(80, 2, 80, 18)), 30);     // "Export" in the title bar
    EXPECT_GT(DarkPixels(image, QRect(6, 32, 228, 28)), 60);    // the question
    EXPECT_GT(DarkPixels(image, QRect(30, 68, 200, 80)), 120);  // the three formats
    EXPECT_GT(DarkPixels(image, QRect(14, 156, 90, 14)), 20);   // "Date format"
    EXPECT_GT(DarkPixels(image, QRect(106, 154, 120, 18)), 20); // "DD/MM/YYYY"
    EXPECT_GT(DarkPixels(image, QRect(10, 228, 100, 22)), 20);  // "Export" on its button
}

} // namespace
} // namespace tb::testing
