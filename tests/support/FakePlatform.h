// A platform for tests: real files in a fresh temporary root, a set clock, seeded keys, and
// recording stand-ins for process start, program end, device password and keyboard.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "support/FaultyFileSystem.h"

namespace tb::testing {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

class RecordingProcessLauncher final : public ProcessLauncher {
  public:
    void Start(const std::string& program, const std::string& argument) override {
        started.push_back({program, argument});
    }
    struct Launch {
        std::string program;
        std::string argument;
    };
    std::vector<Launch> started;
};

class FakeDevicePassword final : public DevicePassword {
  public:
    bool Check(const std::string& text) override { return text == password; }
    std::string password; // empty: the device has no password
};

class FakePlatform {
  public:
    // Now defaults to 2004-03-05 10:00 local time.
    FakePlatform();
    Platform& platform() { return platform_; }
    const TempDir& root() const { return root_; }
    FixedClock& clock() { return clock_; }
    RecordingProgramEnd& programEnd() { return programEnd_; }
    RecordingProcessLauncher& process() { return process_; }
    FakeDevicePassword& password() { return password_; }
    InputPanelState& inputPanel() { return inputPanel_; }
    // The disk itself, for a test's own reads and writes.
    PosixFileSystem& files() { return files_; }
    // The disk as the program sees it: a test can make it refuse writes.
    FaultyFileSystem& disk() { return disk_; }
    FileRegistry& registry() { return registry_; }

  private:
    TempDir root_;
    PosixFileSystem files_;
    FaultyFileSystem disk_{files_};
    FileRegistry registry_;
    FixedClock clock_;
    MersenneRandom random_{12345};
    RecordingProcessLauncher process_;
    RecordingProgramEnd programEnd_;
    FakeDevicePassword password_;
    InputPanelState inputPanel_;
    Platform platform_;
};

// A local date at midnight (or at the given time); fails the test on an impossible date.
LedgerDate Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

} // namespace tb::testing
