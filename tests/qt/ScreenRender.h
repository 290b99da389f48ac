// Rendering one screen offscreen for the render tests: the screen played on the Qt backend up to
// a screenshot, and counts of the pixels of a kind in an area. TB_SCREENSHOT_DIR keeps the PNGs.
#pragma once

#include <cstdlib>
#include <string>

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include "ledger/CTallyApp.h"
#include "platform/qt/QtBackend.h"
#include "qt/ProgramLook.h"
#include "support/FakePlatform.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {

inline int PixelsWhere(const QImage& image, QRect area, bool (*wanted)(QColor)) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (wanted(QColor(image.pixel(x, y))))
                ++count;
        }
    }
    return count;
}

inline bool IsDark(QColor pixel) {
    return pixel.lightness() < 100;
}
inline bool IsRed(QColor pixel) {
    return pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
}

// A new ledger on the fake platform and a Qt backend that plays scripts.
class ScreenRenderTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(app.CreateLedger(fake.root().File("t.tbk"))); }

    // Plays `steps` on the screen, takes a screenshot, then `end`; the picture.
    QImage Render(Dialog& dialog, const std::string& name, const std::string& steps,
                  const std::string& end) {
        const char* kept = std::getenv("TB_SCREENSHOT_DIR");
        const std::string path = (kept ? std::string(kept) : fake.root().path()) + "/" + name;
        std::string error;
        EXPECT_TRUE(player.AddScript(steps + ScriptBuilder().Screenshot(path).str() + end, error))
            << error;
        dialog.DoModal();
        EXPECT_TRUE(player.Finished()) << name;
        QImage image(QString::fromStdString(path));
        EXPECT_FALSE(image.isNull()) << name;
        return image;
    }

    FakePlatform fake;
    CTallyApp app{fake.platform()};
    ReplayPlayer player{fake.inputPanel()};
    QtBackend backend{fake.inputPanel(), ProgramLook(fake.platform()), &player};
};

} // namespace tb::testing
