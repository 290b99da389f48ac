// The QIF reader: list sections before the transactions, fields, dates, amounts and memos.
#include <gtest/gtest.h>

#include "ReaderFixture.h"
#include "import/QifFileReader.h"

namespace tb {
namespace {

using testing::AmountOfCents;
using testing::Date;
using testing::IsIncome;
using testing::Memo;
using testing::Profile;
using testing::Reading;

// A fresh reader serves each call, so nothing carries over from one text to the next. Dates read
// day first unless the caller passes another order.
Reading Read(std::string_view text, std::uint8_t dateOrder = kDateOrderDmy) {
    QifFileReader reader;
    return testing::ReadText(reader, text, Profile(kFileTypeQif, dateOrder));
}

// The skipped lists are built to look like transactions: the memorized one has an amount, a payee
// and a closing mark. Counting it would give 2 instead of 1.
TEST(QifFileReader, ListSectionsBeforeTheTransactionsAreSkipped) {
    const char* lists[] = {
        "!Type:Cat\nNFood\nE\n^\nNSalary\nI\n^\n",
        "!Type:Class\nNBusiness\n^\n",
        "!Type:Memorized\nT-5.00\nPRent\nKC\n^\n",
        "!Option:AutoSwitch\n!Account\nNChecking\nTBank\n^\n!Clear:AutoSwitch\n",
    };
    for (const char* list : lists) {
        // The header mixes cases and ends in a blank and a carriage return, so this also checks
        // that neither keeps the section from being recognised.
        const Reading reading =
            Read(std::string(list) + "!type:BANK \r\nD05/03/2004\nT-1.00\nPShop\n^\n");
        // The count comes from the reader's result and the size from the sink. The size is
        // asserted rather than expected because the next line indexes the first record.
        EXPECT_EQ(reading.count, 1u) << list;
        ASSERT_EQ(reading.staged.size(), 1u) << list;
        EXPECT_EQ(Memo(reading.staged[0]), "Shop");
    }
}

TEST(QifFileReader, EveryTransactionSectionNameOpensTheReading) {
    for (const char* header :
         {"!Type:Bank", "!Type:Cash", "!Type:CCard", "!TYPE:oth a", "!Type:Oth L"}) {
        EXPECT_EQ(Read(std::string(header) + "\nD05/03/2004\nT1\n^\n").staged.size(), 1u) << header;
    }
    // An investment section opens nothing, and neither do transaction lines without a header
    // before them.
    EXPECT_EQ(Read("!Type:Invst\nD05/03/2004\nT1\n^\n").count, 0u);
    EXPECT_EQ(Read("D05/03/2004\nT1\n^\n").count, 0u);
}

// The second bank section would raise the count to 2 if the reader merely skipped the category
// list once a transaction section had been read.
TEST(QifFileReader, ReadingEndsAtTheNextSection) {
    const Reading reading = Read(
        "!Type:Bank\nD05/03/2004\nT1\n^\n!Type:Cat\nNFood\n^\n!Type:Bank\nD06/03/2004\nT2\n^\n");
    EXPECT_EQ(reading.count, 1u);
}

// A lone comma before three digits groups thousands, so "1,234" is 1234.00, while "12,5" is 12.50.
// With both symbols present the last one is the decimal: "1.234,56" is 1234.56. The stored amount
// has no sign; the sign goes into the income flag.
TEST(QifFileReader, AmountsWithThousandsAndDecimalCommas) {
    struct Case {
        const char* text;
        float amount;
        bool income;
    } cases[] = {
        {"-1,234.50", AmountOfCents(123450), false}, {"1,234", AmountOfCents(123400), true},
        {"12,5", AmountOfCents(1250), true},         {"+ 7.25", AmountOfCents(725), true},
        {"1.234,56", AmountOfCents(123456), true},   {"-1,000.00", AmountOfCents(100000), false}};
    for (const Case& c : cases) {
        const Reading reading = Read(std::string("!Type:Bank\nD05/03/2004\nT") + c.text + "\n^\n");
        ASSERT_EQ(reading.staged.size(), 1u) << c.text;
        // Exact equality works because AmountOfCents repeats the single-precision arithmetic; a
        // decimal literal could differ in the last bit.
        EXPECT_EQ(reading.staged[0].operation.amount, c.amount) << c.text;
        EXPECT_EQ(IsIncome(reading.staged[0]), c.income) << c.text;
    }
}

// The number loses its leading zeros, and one that is not numeric, like "ATM", is left out. A memo
// equal to the payee is written once. In the last case the payee is cut to 15 characters and the
// memo to 9, which with the blank makes 25.
TEST(QifFileReader, MemoJoinsNumberPayeeAndADifferentMemo) {
    struct Case {
        const char* fields;
        const char* memo;
    } cases[] = {{"N000123\nPSHOP\nMSHOP\n", "123 SHOP"},
                 {"N12\nPShop\nMNote\n", "12 Shop Note"},
                 {"NATM\nMNote\n", "Note"},
                 {"P0123456789ABCDEFGH\nMabcdefghijklmnopq\n", "0123456789ABCDE abcdefghi"}};
    for (const Case& c : cases) {
        const Reading reading =
            Read(std::string("!Type:Bank\nD05/03/2004\nT1\n") + c.fields + "^\n");
        ASSERT_EQ(reading.staged.size(), 1u) << c.fields;
        EXPECT_EQ(Memo(reading.staged[0]), c.memo);
    }
}

// The type hint stops at the colon, dropping the subcategory. The mode hint keeps the number as
// text.
TEST(QifFileReader, HintsComeFromCategoryAndNumber) {
    const Reading reading = Read("!Type:Bank\nD05/03/2004\nT1\nLAuto-moto:Essence\nN1002\n^\n");
    ASSERT_EQ(reading.staged.size(), 1u);
    EXPECT_STREQ(reading.staged[0].typeHint, "Auto-moto");
    EXPECT_STREQ(reading.staged[0].modeHint, "1002");
}

// Short years land in the 2000s, with or without a blank after the apostrophe, and a valid date is
// staged at noon. Month 13, 30 February and a date without separators give no date, and the
// transaction is dropped.
TEST(QifFileReader, DateForms) {
    struct Case {
        std::uint8_t order;
        const char* text;
        LedgerDate date; // 0: dropped
    } cases[] = {{kDateOrderMdy, "1/15'04", Date(2004, 1, 15, 12)},
                 {kDateOrderMdy, " 1/ 5' 4", Date(2004, 1, 5, 12)},
                 {kDateOrderDmy, "04/08'2008", Date(2008, 8, 4, 12)},
                 {kDateOrderDmy, "15.01.2004", Date(2004, 1, 15, 12)},
                 {kDateOrderDmy, "15-01-2031", Date(2031, 1, 15, 12)},
                 {kDateOrderDmy, "29/12/2010", Date(2010, 12, 29, 12)},
                 {kDateOrderDmy, "15/13/2004", 0},
                 {kDateOrderMdy, "2/30/2004", 0},
                 {kDateOrderDmy, "15012004", 0}};
    for (const Case& c : cases) {
        const Reading reading = Read(std::string("!Type:Bank\nD") + c.text + "\nT1\n^\n", c.order);
        // A transaction with an unreadable date is still counted, so count can exceed the number
        // of staged records.
        EXPECT_EQ(reading.count, 1u) << c.text;
        if (c.date == 0) {
            EXPECT_TRUE(reading.staged.empty()) << c.text;
        } else {
            ASSERT_EQ(reading.staged.size(), 1u) << c.text;
            EXPECT_EQ(reading.staged[0].operation.date, c.date) << c.text;
        }
    }
}

TEST(QifFileReader, MissingDateMeansNow) {
    const Reading reading = Read("!Type:Bank\nT1\nPShop\n^\n");
    ASSERT_EQ(reading.staged.size(), 1u);
    // The context's now is taken with its time, 10:00, where a date read from the file gets noon.
    EXPECT_EQ(reading.staged[0].operation.date, testing::kReaderNow);
}

// The text may stop right after the amount, after a line feed or after a carriage return and line
// feed; the open transaction must be staged each time.
TEST(QifFileReader, LastTransactionCountsWithoutItsClosingMark) {
    for (const char* end : {"", "\n", "\r\n"}) {
        const Reading reading =
            Read(std::string("!Type:Bank\r\nD05/03/2004\r\nT1\r\n^\r\nD06/03/2004\r\nT-2") + end);
        EXPECT_EQ(reading.count, 2u);
        ASSERT_EQ(reading.staged.size(), 2u);
        EXPECT_EQ(reading.staged[1].operation.date, Date(2004, 3, 6, 12));
    }
}

// A closing mark with nothing before it, or with just an unknown code, adds nothing to the count
// and lets the reading go on to 6 March.
TEST(QifFileReader, EmptyTransactionsArePassedOverNotTheEnd) {
    const Reading reading =
        Read("!Type:Bank\nD05/03/2004\nT1\n^\n^\nX unknown code\n^\nD06/03/2004\nT2\n^\n");
    EXPECT_EQ(reading.count, 2u);
    EXPECT_EQ(reading.staged.size(), 2u);
}

// The splits of 30.00 and 20.00 add up to the 50.00 of the T line. Taking a split as the amount
// would give 30 or 20, and adding them on top would give 100.
TEST(QifFileReader, SplitLinesDoNotChangeTheTransactionAmount) {
    const Reading reading =
        Read("!Type:Bank\nD20/08'2008\nT-50.00\nSFood\n$-30.00\nSNews\n$-20.00\n^\n");
    ASSERT_EQ(reading.staged.size(), 1u);
    EXPECT_EQ(reading.staged[0].operation.amount, AmountOfCents(5000));
}

TEST(QifFileReader, RefusedAppendStopsTheReading) {
    QifFileReader reader;
    // The capacity of 1 makes the sink accept 5 March and refuse 6 March, and that refusal has to
    // come back as stagingFailed.
    const Reading reading = testing::ReadText(
        reader, "!Type:Bank\nD05/03/2004\nT1\n^\nD06/03/2004\nT2\n^\nD07/03/2004\nT3\n^\n",
        Profile(kFileTypeQif), testing::kReaderNow, {}, 1);
    EXPECT_TRUE(reading.stagingFailed);
    EXPECT_EQ(reading.staged.size(), 1u);
}

} // namespace
} // namespace tb
