// The system services: registry file, regional settings, device password, folders, calendar.
#include <gtest/gtest.h>

#include <filesystem>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/Calendar.h"
#include "platform/DevicePassword.h"
#include "platform/Folders.h"
#include "platform/PosixFileSystem.h"
#include "platform/RegionalSettings.h"
#include "platform/Registry.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

using testing::TempDir;

// Two registry objects use the same path one after the other, so what the second one reads can
// only have come from the file the first one wrote. The stored text holds a backslash, a line
// break and an equals sign, which have to come back unchanged.
TEST(RegistryFile, KeepsValuesUnderKeysAcrossInstancesWithEscapes) {
    TempDir dir;
    PosixFileSystem files;
    const std::string path = dir.File("config/tallybook/registry");
    {
        FileRegistry registry(files, path);
        // Nothing has been written yet, so a missing value reads as empty and is not treated as an
        // error.
        EXPECT_FALSE(registry.ReadString("Software\\Brightfold\\Tallybook", "DataFile"));
        ASSERT_TRUE(registry.WriteString("Software\\Brightfold\\Tallybook", "DataFile",
                                         "/home/a b/My\\Docs\nline=2"));
        // The same value name under a second key must not replace the first one, because a value
        // is found by key and name together.
        ASSERT_TRUE(registry.WriteString("Other", "DataFile", "x"));
    }
    FileRegistry reread(files, path);
    EXPECT_EQ(reread.ReadString("Software\\Brightfold\\Tallybook", "DataFile"),
              "/home/a b/My\\Docs\nline=2");
    EXPECT_EQ(reread.ReadString("Other", "DataFile"), "x");
    EXPECT_FALSE(reread.ReadString("Other", "Missing"));
    ASSERT_TRUE(reread.RemoveValue("Other", "DataFile"));
    EXPECT_FALSE(reread.ReadString("Other", "DataFile"));
    EXPECT_FALSE(files.Exists(path + ".new")) << "the temporary file is renamed away";
    // An equals sign is accepted inside a value, as above, but refused in a value's name.
    EXPECT_FALSE(reread.WriteString("Key", "bad=name", "v"));
}

// The order is a digit character: '0' for month first, '1' for day first and '2' for year first.
TEST(RegionalSettings, ReadsOrderAndSeparatorFromTheDateFormat) {
    struct Case {
        const char* format;
        char order;
        char separator;
    };
    // %D is shorthand for %m/%d/%y and %F for %Y-%m-%d, so they must give the same answers as the
    // long forms. %e is the day without a leading zero and counts as a day. Text without any date
    // field comes out as day first with a slash.
    for (Case c : {Case{"%m/%d/%y", '0', '/'}, Case{"%d.%m.%Y", '1', '.'},
                   Case{"%Y-%m-%d", '2', '-'}, Case{"%D", '0', '/'}, Case{"%F", '2', '-'},
                   Case{"%e/%m/%Y", '1', '/'}, Case{"nonsense", '1', '/'}}) {
        // Each case starts from fresh settings, so a separator found by one case cannot carry over
        // into the next.
        RegionalSettings settings = ApplyDateFormat(RegionalSettings{}, c.format);
        EXPECT_EQ(settings.dateOrder, c.order) << c.format;
        EXPECT_EQ(settings.dateSeparator, c.separator) << c.format;
    }
}

TEST(RegionalSettings, RegistryOverridesTheLocale) {
    testing::FakePlatform fake;
    EXPECT_EQ(ReadRegionalSettings(fake.registry()).decimalSymbol, '.'); // the C locale
    ASSERT_TRUE(fake.registry().WriteString(kInternationalKey, kDecimalValue, ","));
    // The C locale writes dates month first, which would be '0', so reading back '2' shows that
    // the registry value won.
    ASSERT_TRUE(fake.registry().WriteString(kInternationalKey, kDateOrderValue, "2"));
    RegionalSettings settings = ReadRegionalSettings(fake.registry());
    EXPECT_EQ(settings.decimalSymbol, ',');
    EXPECT_EQ(settings.dateOrder, '2');
    // No separator was written to the registry, so the slash still comes from the locale: each
    // setting is overridden separately.
    EXPECT_EQ(settings.dateSeparator, '/');
}

TEST(DevicePassword, StoresOnlyAHashAndAnEmptyPasswordRemovesIt) {
    testing::FakePlatform fake;
    HashedDevicePassword password(fake.registry());
    EXPECT_TRUE(password.Check("")) << "no password: the empty text passes";
    ASSERT_TRUE(password.Set("s3cret"));
    // The stored value is read directly from the registry, because Check alone could not tell a
    // hash from plain text.
    auto hash = fake.registry().ReadString(kDeviceKey, kDevicePasswordValue);
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->find("s3cret"), std::string::npos);
    // Searching backwards from position 0 can only match at the very start, so this is a "begins
    // with" test for the marker that opens an encoded Argon2id hash.
    EXPECT_EQ(hash->rfind("$argon2id$", 0), 0u);
    EXPECT_TRUE(password.Check("s3cret"));
    // The empty text passes only while no password is set; once one is stored it is refused like
    // any other wrong text.
    EXPECT_FALSE(password.Check(""));
    EXPECT_FALSE(password.Check("S3cret"));
    ASSERT_TRUE(password.Set(""));
    EXPECT_TRUE(password.Check(""));
}

TEST(Folders, RootHoldsEverythingElseTheXdgLocations) {
    // The lookup function answers null for any variable, so these three paths are built from the
    // root alone.
    Folders rooted = ResolveFolders(std::string("/r"), [](const char*) { return nullptr; });
    EXPECT_EQ(rooted.documents, "/r/My Documents/Tallybook");
    EXPECT_EQ(rooted.program, "/r/Program Files/Tallybook");
    EXPECT_EQ(rooted.registryFile, "/r/registry");
    // Without a root the folders come from the environment. XDG_CONFIG_HOME is relative here and
    // is passed over in favour of .config under HOME, while the data folder has no variable set
    // and falls back to .local/share.
    Folders xdg = ResolveFolders(std::nullopt, [](const char* name) -> const char* {
        std::string n = name;
        if (n == "HOME")
            return "/home/u";
        if (n == "XDG_DOCUMENTS_DIR")
            return "/home/u/Docs";
        if (n == "XDG_CONFIG_HOME")
            return "relative/ignored";
        return nullptr;
    });
    EXPECT_EQ(xdg.documents, "/home/u/Docs/Tallybook");
    EXPECT_EQ(xdg.program, "/home/u/.local/share/tallybook");
    EXPECT_EQ(xdg.registryFile, "/home/u/.config/tallybook/registry");
}

TEST(Folders, UnderARootTheRegistryKeepsPathsInsideItRelative) {
    Folders rooted = ResolveFolders(std::string("/r"), [](const char*) { return nullptr; });
    // Each pair is tested in both directions. "/r/./a/../b.tbk" is first tidied to "/r/b.tbk" and
    // then stored as "b.tbk". "/rr/x.tbk" begins with the same characters as the root but lies in
    // another folder, so the comparison has to go by whole path parts.
    struct Case {
        const char* path;
        const char* stored;
    } cases[] = {
        {"/r/My Documents/Tallybook/TallyBase.tbk", "My Documents/Tallybook/TallyBase.tbk"},
        {"/r/./a/../b.tbk", "b.tbk"},
        {"/elsewhere/x.tbk", "/elsewhere/x.tbk"}, // outside the root: kept whole
        {"/rr/x.tbk", "/rr/x.tbk"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathToStore(rooted, c.path), c.stored) << c.path;
        // The way back yields the tidied path and not the first spelling: "b.tbk" becomes
        // "/r/b.tbk", without the detour through "a".
        EXPECT_EQ(StoredPathToUse(rooted, c.stored),
                  std::filesystem::path(c.path).lexically_normal().string())
            << c.path;
    }
    // A copy of the root folder opens what lies inside the copy.
    Folders copy = ResolveFolders(std::string("/copy"), [](const char*) { return nullptr; });
    EXPECT_EQ(StoredPathToUse(copy, "My Documents/Tallybook/TallyBase.tbk"),
              "/copy/My Documents/Tallybook/TallyBase.tbk");
    // Without a root, paths are kept as they are.
    Folders xdg = ResolveFolders(std::nullopt, [](const char*) { return nullptr; });
    EXPECT_EQ(PathToStore(xdg, "/home/u/x.tbk"), "/home/u/x.tbk");
    // With no root to put in front of it, a relative path stays relative.
    EXPECT_EQ(StoredPathToUse(xdg, "x.tbk"), "x.tbk");
}

TEST(Calendar, ParsesIsoDatesAndRefusesImpossibleOnes) {
    // Times count seconds from the start of 1970, so the second day begins at 24 * 3600 = 86400.
    EXPECT_EQ(ParseIsoDate("1970-01-02"), 86400u);
    EXPECT_EQ(ParseIsoDate("2004-03-05T10:00"), *FromCalendar(2004, 3, 5, 10));
    EXPECT_EQ(ParseIsoDate("2004-03-05 10:00:30"), *FromCalendar(2004, 3, 5, 10, 0, 30));
    // The range ends are covered as well as impossible days and hours: 1969-12-31 lies before
    // second 0, and 2106-02-08 lies past the last second an unsigned 32-bit count can hold, which
    // falls on 7 February 2106.
    for (const char* bad : {"2004-02-30", "2004-13-01", "1969-12-31", "2106-02-08", "x",
                            "2004-03-05X10:00", "2004-03-05T25:00"})
        EXPECT_FALSE(ParseIsoDate(bad)) << bad;
    // The last second of a leap day would show both a missing 29 February and a rounding slip into
    // March.
    CalendarTime t = ToCalendar(*FromCalendar(2004, 2, 29, 23, 59, 59));
    EXPECT_EQ(t.day, 29);
    EXPECT_EQ(t.weekday, 0); // a Sunday
    // The formatted text takes 19 characters and a closing null, so 24 bytes are enough.
    char buffer[24];
    EXPECT_STREQ(FormatIsoDate(*FromCalendar(2004, 3, 5), buffer), "2004-03-05T00:00:00");
}

TEST(FileCauses, MapErrnoToTheCodesShownToTheUser) {
    EXPECT_EQ(CauseFromErrno(ENOENT), FileCause::FileNotFound);
    EXPECT_EQ(CauseFromErrno(EACCES), FileCause::AccessDenied);
    // This is the error a non-blocking lock attempt reports when somebody else holds the lock,
    // hence the sharing violation.
    EXPECT_EQ(CauseFromErrno(EWOULDBLOCK), FileCause::SharingViolation);
    EXPECT_EQ(CauseFromErrno(ENOSPC), FileCause::DiskFull);
    EXPECT_EQ(CauseFromErrno(ENOTDIR), FileCause::BadPath);
    EXPECT_EQ(CauseFromErrno(EMFILE), FileCause::TooManyOpenFiles);
    // EPROTO stands for the codes without a cause of their own, which fall back to the generic
    // one.
    EXPECT_EQ(CauseFromErrno(EPROTO), FileCause::Generic);
}

TEST(PosixFiles, ExclusiveOpenFailsForASecondOpenerAndListsMatchIgnoringCase) {
    TempDir dir;
    PosixFileSystem files;
    // The stream is a temporary that closes at the end of the statement, so the byte is on file
    // before the file is opened again below.
    std::ofstream(dir.File("a.QIF")) << "x";
    std::ofstream(dir.File("b.csv")) << "y";
    FileError error;
    auto first = files.Open(dir.File("a.QIF"), OpenMode::ExclusiveReadWrite, &error);
    ASSERT_TRUE(first);
    // The handle in "first" is still alive here and keeps its claim; the second open must fail
    // although it comes from the same process.
    EXPECT_FALSE(files.Open(dir.File("a.QIF"), OpenMode::ExclusiveReadWrite, &error));
    EXPECT_EQ(error.cause, FileCause::SharingViolation);
    // The error carries the bare file name, without the folder.
    EXPECT_EQ(error.fileName, "a.QIF");
    // The pattern is in lower case, but the name is returned as it is spelled on disk.
    EXPECT_EQ(files.List(dir.path(), "*.qif"), std::vector<std::string>{"a.QIF"});
    EXPECT_FALSE(files.Open(dir.File("none"), OpenMode::ExclusiveReadWrite, &error));
    EXPECT_EQ(error.cause, FileCause::FileNotFound);
}

TEST(PosixFiles, AWholeFileViewHoldsEveryByteOfTheFile) {
    // A small file and files of megabytes (held in large pages where the system offers them),
    // their sizes not a whole number of pages.
    for (const std::size_t size :
         {std::size_t{1000}, std::size_t{3} << 20, (std::size_t{5} << 20) + 7}) {
        TempDir dir;
        PosixFileSystem files;
        std::string bytes(size, '\0');
        // The pattern repeats only after 8192 bytes, and bytes 4096 apart differ by 128, so two
        // neighbouring 4096-byte pages cannot be mistaken for each other.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7919) >> 5);
        std::ofstream(dir.File("ledger"), std::ios::binary) << bytes;
        FileError error;
        auto file = files.Open(dir.File("ledger"), OpenMode::ExclusiveReadWrite, &error);
        ASSERT_TRUE(file);
        auto view = file->ViewWhole();
        ASSERT_TRUE(view) << size;
        // The size is asserted before the comparison, because memcmp reads that many bytes and
        // would run past the end of a shorter view.
        ASSERT_EQ(view->size(), size);
        EXPECT_EQ(std::memcmp(view->data(), bytes.data(), size), 0) << size;
    }
}

} // namespace
} // namespace tb
