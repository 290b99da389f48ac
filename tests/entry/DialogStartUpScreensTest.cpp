// The start-up on the scripted backend: the first-install screen, the file choice and messages.
#include "entry/DialogStartUpScreens.h"

#include <gtest/gtest.h>

#include "ledger/CTallyApp.h"
#include "ledger/StartUp.h"
#include "platform/ScriptedBackend.h"
#include "resources/ids/FirstInstallDlgIds.h"
#include "support/FakePlatform.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {
namespace {

class ProgramStart : public ::testing::Test {
  protected:
    int Run(const std::string& script) {
        ui.Script(script);
        CTallyApp app(fake.platform());
        DialogStartUpScreens screens(ui, app, [&](DialogBackend&, CTallyApp& running) {
            mainScreenRuns++;
            operationsSeen = running.counts().operations;
        });
        return RunProgram(app, screens);
    }
    std::string Ledger() { return fake.platform().folders.documents + "/Mine.tbk"; }

    FakePlatform fake;
    ScriptedBackend ui{fake.inputPanel()};
    int mainScreenRuns = 0;
    unsigned operationsSeen = 99;
};

TEST_F(ProgramStart, FirstInstallChoiceLeadsToASaveChoiceAndANewLedger) {
    EXPECT_EQ(Run(ScriptBuilder()
                      .On(FirstInstallDlg::kDialog)
                      .Expect(FirstInstallDlg::kNewRadio, {{"checked", true}})
                      .Check(FirstInstallDlg::kFreshRadio, true)
                      .Enter()
                      .ChooseFile(Ledger())),
              0);
    EXPECT_TRUE(ui.player().Finished());
    EXPECT_EQ(mainScreenRuns, 1);
    EXPECT_EQ(operationsSeen, 0u);
    auto choosers = ui.Events("file");
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0]["mode"], "save");
    EXPECT_EQ(choosers[0]["name"], "TallyBase");
    EXPECT_EQ(choosers[0]["filter"], "Fichier Tallybook|*.tbk||");
    EXPECT_EQ(fake.registry().ReadString(kAppRegistryKey, kDataFileValue), Ledger());
    EXPECT_TRUE(fake.files().Exists(Ledger()));
}

TEST_F(ProgramStart, PreviousDataChoiceAsksForAnOpenChoiceAndCancelEndsQuietly) {
    EXPECT_EQ(Run(ScriptBuilder()
                      .On(FirstInstallDlg::kDialog)
                      .Check(FirstInstallDlg::kPreviousRadio, true)
                      .Click(kControlOk)
                      .CancelFileChoice()),
              0);
    auto choosers = ui.Events("file");
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0]["mode"], "open");
    EXPECT_EQ(mainScreenRuns, 0);
    EXPECT_FALSE(fake.registry().ReadString(kAppRegistryKey, kDataFileValue));
}

} // namespace
} // namespace tb::testing
