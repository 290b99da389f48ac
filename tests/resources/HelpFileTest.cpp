// Tests of the built-in manual: the embedded text is Tallybook.htm, and its installation.
#include "resources/HelpFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "platform/PosixFileSystem.h"
#include "strings/StringTable.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

// The manual's source, found from this file's place in the tree.
const std::filesystem::path kManualSource =
    std::filesystem::path(__FILE__).parent_path() / "../../src/resources/Tallybook.htm";

// Binary mode keeps line ends as they are, which the byte comparisons need. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is closed on return, so the whole text is in the file before the caller goes on.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Tells a replaced file from one left in place or rewritten: a rename brings in another inode,
// while writing into the same file keeps it. If stat fails, the test is marked failed and 0 is
// returned.
ino_t InodeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_ino;
}

TEST(HelpFile, EmbedsTheManualSourceByteForByte) {
    const std::string source = ReadText(kManualSource.string());
    // A source that could not be read comes back empty; stopping here reports that rather than a
    // difference in the text.
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(HelpFileText(), source);
}

TEST(HelpFile, IsOneSelfContainedHtmlPage) {
    const std::string& text = HelpFileText();
    // Searching backwards from position 0 can match only at the very start, so nothing may come
    // before the doctype.
    EXPECT_EQ(text.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(text.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(text.find("</html>"), std::string::npos);
    // Opened from disk by any browser: nothing runs and nothing is fetched.
    for (const char* banned : {"<script", "src=\"http", "href=\"http", "<link", "@import"}) {
        SCOPED_TRACE(banned);
        EXPECT_EQ(text.find(banned), std::string::npos);
    }
}

TEST(HelpFile, HoldsEveryTopicAnchorOnce) {
    const std::string& text = HelpFileText();
    for (const char* topic : kHelpTopics) {
        SCOPED_TRACE(topic);
        // The closing quote is part of the search, so a topic whose name begins another topic's
        // name is not counted twice.
        const std::string anchor = std::string("id=\"") + topic + "\"";
        const auto first = text.find(anchor);
        ASSERT_NE(first, std::string::npos);
        EXPECT_EQ(text.find(anchor, first + 1), std::string::npos);
        // The contents link to every section.
        if (std::string_view(topic) != kHelpTopicMainContents) {
            EXPECT_NE(text.find(std::string("href=\"#") + topic + "\""), std::string::npos);
        }
    }
}

// Takes each target from the text between the hash sign and the closing quote, then looks for an
// element with exactly that id. Links written by hand in the manual are covered too, not only
// those to the listed topics.
TEST(HelpFile, EveryInternalLinkReachesAnAnchor) {
    const std::string& text = HelpFileText();
    const std::string link = "href=\"#";
    for (auto at = text.find(link); at != std::string::npos; at = text.find(link, at + 1)) {
        const auto start = at + link.size();
        const std::string target = text.substr(start, text.find('"', start) - start);
        SCOPED_TRACE(target);
        EXPECT_NE(text.find("id=\"" + target + "\""), std::string::npos);
    }
}

// The manual's text with every run of blanks and line ends made one blank, as a browser shows it.
std::string CollapsedManual() {
    std::string collapsed;
    for (char c : HelpFileText()) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        // Only a blank that follows a blank is dropped; the first of a run is kept and written as
        // a space, whatever it was.
        if (blank && !collapsed.empty() && collapsed.back() == ' ')
            continue;
        collapsed += blank ? ' ' : c;
    }
    return collapsed;
}

// How the manual writes a program text: HTML escapes, line ends as <br>, the number or file
// name of a format as a placeholder in italics.
std::string AsWrittenInManual(std::string_view text) {
    std::string written;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only a percent sign directly followed by s or d is a placeholder, and its letter is
        // skipped with it. Any other percent sign, including one at the end of the text, is copied
        // as it stands, so "50%" stays "50%".
        if (c == '%' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'd')) {
            written += text[i + 1] == 's' ? "<i>name</i>" : "<i>n</i>";
            ++i;
        } else if (c == '&') {
            written += "&amp;";
        } else if (c == '<') {
            written += "&lt;";
        } else if (c == '>') {
            written += "&gt;";
        } else if (c == '\n') {
            written += "<br>";
        } else {
            written += c;
        }
    }
    return written;
}

// Captions, labels and messages the manual quotes; each must read as the program shows it.
constexpr int kQuotedStringIds[] = {
    // Screen frame, first start, main screen
    32804, 32836, 32894, 32835, 32807, 33029, 33080, 33081, 33082, 33083, 32867, 32868, 32812,
    32813, 32814, 32815, 32816, 32817, 32845, 32844, 32847, 32848, 32849, 32850, 32820, 32821,
    32823, 32822, 33026, 32793,
    // Validation and prompts
    32810, 33091, 32809, 32811, 32953, 32951, 32952, 33043, 33007, 32954,
    // Settings screens
    32859, 32837, 33074, 33075, 33076, 33077, 32959, 32857, 33071, 33072, 33073, 32869, 32889,
    32886, 32887, 32888, 33032, 32890, 32891, 32853, 32960, 33035, 33044, 33034, 32819,
    // Repetition, modify, lists, account, mode, type, budget
    33068, 33069, 32970, 32969, 32794, 32843, 32846, 33078, 33079, 32991, 33027, 32806, 32808,
    32805, 32860, 32861, 32870, 32871, 33030, 33031, 32882, 32880, 32865, 32866, 32881, 32842,
    32883, 32838, 32839, 32840, 32841, 32873, 32876, 32874, 32875, 32877, 32855, 32851, 32852,
    32854,
    // Review screens
    32992, 33040, 32795, 32796, 32797, 32798, 32799, 32800, 32801, 32802, 32803, 33005, 33041,
    32996, 32993, 32994, 32995, 32998, 33000, 32999, 33001, 33002, 33004, 33006, 33016, 33037,
    33011, 33012, 33013, 33014, 33015,
    // Export, profiles, import, reconciliation, synchronisation
    32957, 32962, 32964, 32965, 33028, 32928, 32912, 32913, 32893, 33084, 32966, 32897, 32898,
    32899, 32902, 32914, 32915, 32906, 32907, 32908, 32909, 32918, 32919, 32920, 32921, 32922,
    32923, 32924, 32925, 32926, 32929, 32934, 32931, 32935, 32937, 33038, 32936, 32939, 32938,
    32930, 32955, 32942, 32943, 32944, 32945, 32946, 32947, 32950, 32949, 32948, 33017, 33018,
    33019, 33020, 33022, 33024, 33025, 33023};

// Looks up each id in the string table, writes the text as the manual would and searches the
// collapsed manual, so a quote may be wrapped over several source lines. A text holding two spaces
// in a row could not be found, because the manual's runs are collapsed and the text's are not.
// Changing a listed string therefore means changing the manual with it.
TEST(HelpFile, QuotesTheProgramsTextsExactly) {
    const std::string manual = CollapsedManual();
    for (int id : kQuotedStringIds) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(HasString(id));
        const std::string quoted = AsWrittenInManual(LoadString(id));
        EXPECT_NE(manual.find(quoted), std::string::npos) << quoted;
    }
}

// The path is escaped byte by byte: a space becomes %20 and the two UTF-8 bytes of an accented
// letter become %C3%A9. A hash sign in a folder name must become %23, or a browser would take the
// rest for the topic. An empty topic adds no hash sign.
TEST(HelpFile, NamesTheInstalledPathAndTopicUrl) {
    EXPECT_EQ(HelpFilePath("/home/ann/.local/share/tallybook"),
              "/home/ann/.local/share/tallybook/Tallybook.htm");
    EXPECT_EQ(HelpTopicUrl("/r/Program Files/Tallybook", kHelpTopicMainContents),
              "file:///r/Program%20Files/Tallybook/Tallybook.htm#Main_Contents");
    EXPECT_EQ(HelpTopicUrl("/r/caf\xC3\xA9#1", ""), "file:///r/caf%C3%A9%231/Tallybook.htm");
}

// Members are initialised in the order they are declared, and each of the last two is built from
// an earlier one, so root_ must stay before folder_ and folder_ before path_. The folder is only
// named here, not created.
class HelpFileInstall : public ::testing::Test {
  protected:
    testing::TempDir root_;
    PosixFileSystem files_;
    std::string folder_ = root_.File("Program Files/Tallybook");
    std::string path_ = HelpFilePath(folder_);
};

TEST_F(HelpFileInstall, WritesTheManualIntoAMissingFolder) {
    ASSERT_TRUE(InstallHelpFile(files_, folder_));
    EXPECT_EQ(ReadText(path_), HelpFileText());
    // The temporary file the manual is first written to must be gone once the installation has
    // succeeded.
    EXPECT_FALSE(std::filesystem::exists(path_ + ".new"));
}

// The three stale copies differ from the manual in different ways: another text, the same length
// with one byte changed, and an empty file. The second shows that comparing sizes would not be
// enough.
TEST_F(HelpFileInstall, ReplacesAChangedOrTruncatedCopy) {
    std::filesystem::create_directories(folder_);
    const std::string& text = HelpFileText();
    std::string sameLength = text;
    // Picks a letter other than the last one, so the copy differs whatever the manual ends with.
    sameLength.back() = sameLength.back() == 'x' ? 'y' : 'x';
    for (const std::string& stale : {std::string("old manual"), sameLength, std::string()}) {
        WriteText(path_, stale);
        const ino_t before = InodeOf(path_);
        ASSERT_TRUE(InstallHelpFile(files_, folder_));
        EXPECT_EQ(ReadText(path_), text);
        // Replaced by rename, never rewritten in place.
        EXPECT_NE(InodeOf(path_), before);
    }
}

// An unchanged inode shows that the second installation did not put a new file in place of an
// identical one.
TEST_F(HelpFileInstall, LeavesAnIdenticalCopyAlone) {
    ASSERT_TRUE(InstallHelpFile(files_, folder_));
    const ino_t before = InodeOf(path_);
    ASSERT_TRUE(InstallHelpFile(files_, folder_));
    EXPECT_EQ(InodeOf(path_), before);
}

// A plain file stands where a parent folder is needed, so creating the folder fails whatever
// rights the test runs with.
TEST_F(HelpFileInstall, ReportsAFolderThatCannotBeMade) {
    WriteText(root_.File("plain file"), "x");
    EXPECT_FALSE(InstallHelpFile(files_, root_.File("plain file/Tallybook")));
}

} // namespace
} // namespace tb
