// Tests of the string table: exact texts, unknown ids, order, escapes and format texts.
#include "strings/StringTable.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace tb {
namespace {

struct StringCase {
    int id;
    const char* text;
};

// At least one id per screen, plus every kind of text: escapes, formats, ranges, texts
// written as the program has always shown them (misspellings included), derived texts.
const StringCase kSamples[] = {
    // Shared vocabulary and the ranges it is built on.
    {32814, "Transfer"},
    {32817, "-Modify-"},
    {32851, "day(s)"},
    {32855, "N/A"},
    {32978, "Every"},
    {32971, "Monday"},
    {32974, "Thursday"},
    {32977, "Sunday"},
    {32979, "January"},
    {32984, "June"},
    {32990, "December"},
    // Screen frame.
    {32804, "OK"},
    {32835, "Next"},
    {32894, "Back"},
    {33033, "Main_Contents"},
    {33029, "Tallybook is calculating"},
    // Start-up and the rows of a new ledger.
    {32783, "Tallybook"},
    {33083, "You don't want your previous data back, click here."},
    {33065, "Credit Card"},
    {33042, "Cheque"},
    {33067, "Transfer"},
    {33045, "Car"},
    {33057, "Outing"},
    {32885, "Banking fees"},
    {33058, "Transports"},
    {33070, "Clothes"},
    {33059, "Other"},
    {33064, "Stock Options"},
    // Main screen, settings, prompts, validation.
    {32816, "-Choose-"},
    {32818, "You have to define a password first.\nSet the device password with: tallybook "
            "--set-device-password"},
    {33026, "To operate a transfer, you must have at least two accounts.\nDo you want to create "
            "a new account?"},
    {33044, "TALLYBOOK behaviour is now different.\nYou still can enter operations (this way you "
            "don't lose time entering an operation).\nOn the other hand you will have to enter the "
            "device password to access your private data (Totals, Edit, ... buttons)."},
    {32819, "Incorrect Password!"},
    {32970, "No repetitive operation for this account"},
    {32991, "To avoid reconciliation errors, the lock is closed. Do you want to modify the "
            "reconciliation of this operation anyway?"},
    {32861, "This action will erase all the operations associated to this account\nDo you want "
            "to continue?"},
    {32953, "Budget plan"},
    {32811, "You have exceeded the limit for this account."},
    {32868, "Current Account"},
    {32876, "You can set a budget that you wish not to overpass."},
    // Review screens.
    {32795, "Selection by Symbol"},
    {33005, "It is impossible to modify a non effective operation except in the \"Repeat\" box."},
    {32996, "All accounts"},
    {32999, "Analysis in %"},
    {33037, "The analysis period cannot exceed the History (You can modify the history by the "
            "\"Options\" menu)."},
    {33011, "Pile"},
    // Export, import, reconciliation, infrared, desktop setup.
    {32964, "CSV (Excel spreadsheet, lotus 123, ...)"},
    {32912, "DD/MM/YYYY"},
    {32900, "What is the type of the file to import?\nTo know the type of the file of your bank, "
            "look at its extension: \".CSV\", \".QIF\", \".OFX\", ..."},
    {32920, "Debit/Credit Amount"},
    {32926, "Mode only (CreditCard, Cheque, withdrawal)"},
    {32932, "No file to import in the %s directory."},
    {32939, "%d operations to reconcile"},
    {32940, "(Click on the \""},
    {32930, "Your operations will be imported in one step (\"type\" and \"mode\" will be applied "
            "using default parameters). Do you confirm this import?"},
    {33017, "You have not chosen any account to be synchronized. Go to \"Personalize my "
            "accounts\"."},
    {135, "Tallybook could not be installed. Run the installation again."},
};

TEST(StringTable, GivesEachIdItsExactText) {
    for (const StringCase& c : kSamples) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(HasString(c.id));
        EXPECT_STREQ(LoadString(c.id), c.text);
    }
}

// Words written for the handheld and its desktop companion, and misspellings once shown: a
// desktop user must meet none of them on a screen or in a message.
TEST(StringTable, SpeaksOfTheDesktopProgramNotOfTheHandheld) {
    const std::regex handheld(R"(\bPDA\b|Pocket PC|Start Menu|ActiveSync|\bIR\b|infrared|stylus|)"
                              R"(wordpad|\bhaver\b|\bwil\b|\bexpect in\b|\bdirct\b|extansion|)"
                              R"(\banalyse period|Fichier|introuvable|^[0-9][A-Za-z]| :)",
                              std::regex::icase);
    for (const StringEntry& entry : StringEntries()) {
        SCOPED_TRACE(entry.id);
        EXPECT_FALSE(std::regex_search(entry.text, handheld)) << entry.text;
    }
}

TEST(StringTable, UnknownIdGivesEmptyText) {
    // Menu command, dialog and bitmap ids share the number space but are not strings.
    for (int id : {0, -1, 32774, 32825, 33089, 142, 215, 99999}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(HasString(id));
        EXPECT_STREQ(LoadString(id), "");
    }
}

TEST(StringTable, ListsEveryIdOnceInOrderAndFindsEachOne) {
    const auto entries = StringEntries();
    ASSERT_FALSE(entries.empty());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].id);
        if (i > 0) {
            EXPECT_LT(entries[i - 1].id, entries[i].id);
        }
        ASSERT_NE(entries[i].text, nullptr);
        EXPECT_NE(entries[i].text[0], '\0');
        EXPECT_EQ(LoadString(entries[i].id), entries[i].text);
    }
}

// The length of the UTF-8 sequence that starts with lead; 0 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 0;
}

bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
                return false;
        }
        i += length;
    }
    return true;
}

TEST(StringTable, TextsAreUtf8WithEscapesTurnedIntoCharacters) {
    // A backslash before n, r, t or a quote would be an escape copied instead of expanded.
    const std::regex leftover(R"(\\[nrt"])");
    for (const StringEntry& entry : StringEntries()) {
        SCOPED_TRACE(entry.id);
        EXPECT_TRUE(IsUtf8(entry.text));
        EXPECT_FALSE(std::regex_search(entry.text, leftover));
    }
}

TEST(StringTable, OnlyFormatTextsHoldConversions) {
    struct FormatCase {
        int id;
        const char* conversions;
    };
    const FormatCase formats[] = {
        {32932, "s"}, {32935, "s"}, {32937, "s"}, {33038, "s"}, {32939, "d"},
    };
    const std::regex conversion(R"(%[-+ #0-9.]*([a-zA-Z]))");
    for (const StringEntry& entry : StringEntries()) {
        SCOPED_TRACE(entry.id);
        std::string found;
        const std::string text = entry.text;
        for (std::sregex_iterator it(text.begin(), text.end(), conversion), end; it != end; ++it)
            found += (*it)[1].str();
        std::string expected;
        for (const FormatCase& format : formats) {
            if (format.id == entry.id)
                expected = format.conversions;
        }
        EXPECT_EQ(found, expected);
    }
}

TEST(StringTable, NamesMonthsAndWeekdaysByNumber) {
    EXPECT_STREQ(MonthName(1), "January");
    EXPECT_STREQ(MonthName(5), "May");
    EXPECT_STREQ(MonthName(12), "December");
    EXPECT_STREQ(WeekdayName(1), "Monday");
    EXPECT_STREQ(WeekdayName(6), "Saturday");
    EXPECT_STREQ(WeekdayName(7), "Sunday");
    for (int outside : {0, 13, -1})
        EXPECT_STREQ(MonthName(outside), "");
    for (int outside : {0, 8})
        EXPECT_STREQ(WeekdayName(outside), "");
}

} // namespace
} // namespace tb
