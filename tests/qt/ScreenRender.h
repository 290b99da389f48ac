// Rendering one screen offscreen for the render tests: the screen played on the Qt backend up to
// a screenshot, with the pixel counts to check it. TB_SCREENSHOT_DIR keeps the PNGs.
#pragma once

#include <cstdlib>
#include <string>

#include <QImage>

#include <gtest/gtest.h>

#include "ledger/CTallyApp.h"
#include "platform/qt/QtBackend.h"
#include "qt/PixelCount.h"
#include "qt/ProgramLook.h"
#include "support/FakePlatform.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {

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
