// Export file names stay inside the export folder and keep the account's name; the months that
// get a file; a file that cannot be written is told, not lost silently.
#include "export/ExportFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "export/ExportPeriod.h"
#include "ledger/LedgerCalendar.h"
#include "support/FakePlatform.h"

namespace tb::testing {
namespace {

// Names go in as Windows-1252 record bytes and come out as UTF-8. Slashes and control characters
// become underscores, and so do the dots of a name that is exactly one or two dots, because those
// mean a directory; three dots are an ordinary name and stay. A backslash, colon or star is kept,
// as POSIX gives them no meaning in a file name.
TEST(ExportFileNames, KeepTheNameAndNeverLeaveTheFolder) {
    struct Case {
        // A std::string rather than a C string, because one case has a NUL in the middle and gives
        // its length of 6 explicitly.
        std::string name; // record bytes
        const char* part; // UTF-8
    } cases[] = {
        {"Current Account", "Current Account"},
        {"../x", ".._x"},
        {"a/b/c", "a_b_c"},
        {".", "_"},
        {"..", "__"},
        {"...", "..."},
        {"tab\there", "tab_here"},
        {std::string("nul\0in", 6), "nul_in"},
        {"Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC"}, // Windows-1252 é and €
        {"odd\x81", "odd_"},                          // an unassigned byte is a control
        {"a\\b:c*?", "a\\b:c*?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SafeFileNamePart(c.name), c.part) << c.name;
}

TEST(ExportFileNames, FollowTheFormatsOfEachKind) {
    const LedgerDate march = Date(2004, 3, 1);
    EXPECT_EQ(MonthFileName("Current Account", march, kCsvExtension),
              "TB_Current Account_03_2004.csv");
    // The month is padded to two digits and comes before the four-digit year.
    EXPECT_EQ(MonthFileName("Current Account", Date(2003, 12, 1), kQifExtension),
              "TB_Current Account_12_2003.qif");
    EXPECT_EQ(FullFileName("Current Account", kCsvExtension), "TB_Current Account_Full.csv");
    EXPECT_EQ(FullFileName("../x", kQifExtension), "TB_.._x_Full.qif");
    EXPECT_EQ(OfxFileName("Current Account"), "Current Account.ofx");
    // The name is cleaned before the extension is added, so two dots become two underscores and
    // not a hidden-looking "...ofx".
    EXPECT_EQ(OfxFileName(".."), "__.ofx");
}

TEST(ExportFileNames, AFileThatCannotBeWrittenIsToldWithItsCause) {
    TempDir folder;
    PosixFileSystem files;
    FileError error;
    EXPECT_TRUE(WriteExportFile(files, folder.File("a.csv"), "one", error));
    // The second text is shorter on purpose: writing over the first without cutting it would leave
    // "xne".
    EXPECT_TRUE(WriteExportFile(files, folder.File("a.csv"), "x", error));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(files, folder.File("a.csv"), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "x"); // replaced, not overwritten in place

    std::filesystem::create_directory(folder.File("taken.csv"));
    EXPECT_FALSE(WriteExportFile(files, folder.File("taken.csv"), "x", error));
    EXPECT_EQ(error.cause, FileCause::AccessDenied);
    // The parent folder does not exist and is not created by the write, so callers must make the
    // folder first. The same error object is reused, so its cause has to be replaced on each
    // failure.
    EXPECT_FALSE(WriteExportFile(files, folder.File("missing/b.csv"), "x", error));
    EXPECT_EQ(error.cause, FileCause::FileNotFound);
}

// The first month is that of the later of history start and creation, taken back to its first day.
// With now at 5 March 2004 and 3 months of history the start is 1 December 2003, giving four
// files; creation on 17 January shortens that to three. Twelve months give thirteen files, as the
// current month is added.
TEST(ExportMonths, RunFromTheHistoryOrTheCreationMonthToNow) {
    const LedgerDate now = Date(2004, 3, 5, 10);
    struct Case {
        int historyMonths;
        LedgerDate created;
        std::vector<LedgerDate> months;
    } cases[] = {
        {3,
         Date(2003, 6, 1),
         {Date(2003, 12, 1), Date(2004, 1, 1), Date(2004, 2, 1), Date(2004, 3, 1)}},
        {3, Date(2004, 1, 17), {Date(2004, 1, 1), Date(2004, 2, 1), Date(2004, 3, 1)}},
        {1, Date(2003, 6, 1), {Date(2004, 2, 1), Date(2004, 3, 1)}},
        {12,
         Date(2003, 1, 2),
         {Date(2003, 3, 1), Date(2003, 4, 1), Date(2003, 5, 1), Date(2003, 6, 1), Date(2003, 7, 1),
          Date(2003, 8, 1), Date(2003, 9, 1), Date(2003, 10, 1), Date(2003, 11, 1),
          Date(2003, 12, 1), Date(2004, 1, 1), Date(2004, 2, 1), Date(2004, 3, 1)}},
        {3, Date(2004, 3, 5), {Date(2004, 3, 1)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExportMonths(HistoryStart(now, c.historyMonths), c.created, now), c.months)
            << c.historyMonths << " months, created " << c.created;
    }
    // At the first instant of a month, that month has not begun to be exported yet.
    EXPECT_EQ(ExportMonths(Date(2004, 2, 1), 0, Date(2004, 3, 1)),
              std::vector<LedgerDate>{Date(2004, 2, 1)});
}

TEST(ExportWindow, EndsAtNowInTheCurrentMonthAndAtTheLastSecondOtherwise) {
    const LedgerDate now = Date(2004, 3, 5, 10);
    // In the current month the two bounds differ: end stops at now, 5 March 10:00, while last runs
    // to the final second of 31 March.
    const ExportWindow current = WindowOf(ExportPeriod::Month(Date(2004, 3, 1)), now);
    EXPECT_EQ(current.from, Date(2004, 3, 1));
    EXPECT_EQ(current.end, now);
    EXPECT_EQ(current.last, Date(2004, 3, 31, 23, 59, 59));
    // For a past month both bounds meet at its last second, here on 29 February because 2004 is a
    // leap year.
    const ExportWindow february = WindowOf(ExportPeriod::Month(Date(2004, 2, 1)), now);
    EXPECT_EQ(february.end, Date(2004, 2, 29, 23, 59, 59));
    EXPECT_EQ(february.last, february.end);
    // The full period has no lower bound, ends at now and still lets last reach the latest date a
    // ledger can hold.
    const ExportWindow full = WindowOf(ExportPeriod::Full(), now);
    EXPECT_EQ(full.from, 0u);
    EXPECT_EQ(full.end, now);
    EXPECT_EQ(full.last, kLastLedgerDate);
}

} // namespace
} // namespace tb::testing
