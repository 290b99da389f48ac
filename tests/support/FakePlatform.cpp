// Test platform: a temporary root per fixture, removed afterwards.
#include "support/FakePlatform.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace tb::testing {

// Gives each fixture its own folder on the real disk and builds a Platform over it. TempDir owns
// the folder from construction to destruction; FakePlatform keeps its registry file there and
// resolves the program's folders from the same root.
TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tallybook-test-XXXXXX").string();
    // Replaces the X characters inside pattern itself, which is why path_ is taken from pattern
    // below.
    char* made = ::mkdtemp(pattern.data());
    if (!made)
        ADD_FAILURE() << "cannot make a temporary folder";
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal without throwing, which in a destructor
    // would end the process.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

LedgerDate Date(int year, int month, int day, int hour, int minute, int second) {
    auto date = FromCalendar(year, month, day, hour, minute, second);
    if (!date) {
        ADD_FAILURE() << "bad date " << year << "-" << month << "-" << day;
        return 0;
    }
    return *date;
}

// Members are built in declaration order: root_ and files_ before registry_, and platform_ last
// because it takes the others.
FakePlatform::FakePlatform()
    : registry_(files_, root_.File("registry")),
      clock_(Date(2004, 3, 5, 10)), platform_{disk_,
                                              registry_,
                                              clock_,
                                              random_,
                                              process_,
                                              programEnd_,
                                              password_,
                                              inputPanel_,
                                              ResolveFolders(root_.path(),
                                                             [](const char*) { return nullptr; }),
                                              RegionalSettings{}} {}

} // namespace tb::testing
