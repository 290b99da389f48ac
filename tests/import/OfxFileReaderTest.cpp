// The OFX reader: elements wherever they stand, the last transaction list, names and entities.
#include <gtest/gtest.h>

#include "ReaderFixture.h"
#include "import/OfxFileReader.h"

namespace tb {
namespace {

using testing::AmountOfCents;
using testing::Date;
using testing::IsIncome;
using testing::Memo;
using testing::Profile;
using testing::Reading;

// Feeds OFX text to a new reader on each call and compares the count and the staged records. List
// wraps transactions in a complete file and Transaction writes one of them, while tests for
// unusual layouts spell out their own text. Here the count covers only usable transactions of the
// last list, so it equals the number of staged records wherever both are checked.
Reading Read(std::string_view text) {
    OfxFileReader reader;
    return testing::ReadText(reader, text, Profile(kFileTypeOfx));
}

// Writes a header and the enclosing elements as in a real file. DTSTART has no closing tag, so its
// value has to end at the line end or the next tag.
std::string List(const std::string& transactions) {
    return "OFXHEADER:100\nDATA:OFXSGML\n\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKTRANLIST>"
           "<DTSTART>20040301\n" +
           transactions + "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
}

// Values are left without closing tags, as SGML-style OFX allows. The last argument replaces the
// default name, so a test that passes only a memo or an empty string gets a transaction without a
// NAME.
std::string Transaction(const std::string& type, const std::string& amount,
                        const std::string& more = "<NAME>Shop") {
    return "<STMTTRN><TRNTYPE>" + type + "<DTPOSTED>20040305120000.000[-5:EST]<TRNAMT>" + amount +
           "<FITID>1" + more + "</STMTTRN>";
}

TEST(OfxFileReader, AmountSignDecidesWhateverTheTransactionType) {
    // The types contradict the signs on purpose: a CREDIT of -12,30 must be an expense and a DEBIT
    // of 4.5 income.
    const Reading reading =
        Read(List(Transaction("CREDIT", "-12,30") + Transaction("DEBIT", "4.5") +
                  Transaction("POS", "-1.234,56")));
    EXPECT_EQ(reading.count, 3u);
    ASSERT_EQ(reading.staged.size(), 3u);
    EXPECT_FALSE(IsIncome(reading.staged[0]));
    EXPECT_EQ(reading.staged[0].operation.amount, AmountOfCents(1230));
    EXPECT_TRUE(IsIncome(reading.staged[1]));
    EXPECT_EQ(reading.staged[1].operation.amount, AmountOfCents(450));
    EXPECT_EQ(reading.staged[2].operation.amount, AmountOfCents(123456));
    // The time and the "[-5:EST]" zone do not move the date. It is staged as noon of the day
    // written.
    EXPECT_EQ(reading.staged[0].operation.date, Date(2004, 3, 5, 12));
    EXPECT_STREQ(reading.staged[0].modeHint, "CREDIT");
    EXPECT_STREQ(reading.staged[0].typeHint, "Shop");
}

TEST(OfxFileReader, OnlyTheLastTransactionListCounts) {
    const std::string first = List(Transaction("DEBIT", "-80", "<NAME>First"));
    const std::string second = List(Transaction("INT", "-23.00", "<NAME>Second") +
                                    Transaction("CREDIT", "350.00", "<NAME>Third"));
    const Reading reading = Read(first + second);
    // The first list's transaction must vanish from the count as well as from the staged records,
    // giving 2 and not 3.
    EXPECT_EQ(reading.count, 2u);
    ASSERT_EQ(reading.staged.size(), 2u);
    EXPECT_STREQ(reading.staged[0].typeHint, "Second");
    EXPECT_STREQ(reading.staged[1].typeHint, "Third");
}

TEST(OfxFileReader, OneElementPerLineAndAllOnOneLineReadAlike) {
    const std::string xml = "<?xml version=\"1.0\"?>\r\n<OFX>\r\n<BANKTRANLIST>\r\n<STMTTRN>\r\n"
                            "  <TRNTYPE>DEBIT</TRNTYPE>\r\n  <DTPOSTED>20040305</DTPOSTED>\r\n"
                            "  <TRNAMT>-7.5</TRNAMT>\r\n  <FITID>9</FITID>\r\n"
                            "  <NAME>Bakery</NAME>\r\n  <MEMO>bread</MEMO>\r\n</STMTTRN>\r\n"
                            "</BANKTRANLIST>\r\n</OFX>\r\n";
    // Removing the line ends leaves the indentation blanks between elements, so the reader must
    // find tags without relying on lines.
    std::string oneLine;
    for (char c : xml) {
        if (c != '\r' && c != '\n')
            oneLine += c;
    }
    for (const std::string& text : {xml, oneLine}) {
        const Reading reading = Read(text);
        ASSERT_EQ(reading.staged.size(), 1u);
        EXPECT_EQ(reading.staged[0].operation.amount, AmountOfCents(750));
        EXPECT_STREQ(reading.staged[0].typeHint, "Bakery");
        EXPECT_EQ(Memo(reading.staged[0]), "bread");
    }
}

TEST(OfxFileReader, EntitiesAreDecoded) {
    const Reading reading = Read(List(Transaction(
        "POS", "-1",
        "<NAME>Marks &amp; Spencer &#8364;<MEMO>&lt;caf&#xE9;&gt; &quot;x&apos; &bogus; &")));
    ASSERT_EQ(reading.staged.size(), 1u);
    EXPECT_STREQ(reading.staged[0].typeHint, "Marks & Spencer \x80");
    EXPECT_EQ(Memo(reading.staged[0]), "<caf\xE9> \"x' &bogus; &");
}

TEST(OfxFileReader, NameFallsBackToThePayeeThenTheMemo) {
    const Reading reading =
        Read(List(Transaction("DEBIT", "-1", "<PAYEE><NAME>Payee Ltd<ADDR1>1 Street</PAYEE>") +
                  Transaction("DEBIT", "-2", "<MEMO>From memo") + Transaction("CHECK", "-3", "")));
    EXPECT_EQ(reading.count, 3u);
    ASSERT_EQ(reading.staged.size(), 3u);
    EXPECT_STREQ(reading.staged[0].typeHint, "Payee Ltd");
    EXPECT_STREQ(reading.staged[1].typeHint, "From memo");
    EXPECT_STREQ(reading.staged[2].typeHint, "");
}

TEST(OfxFileReader, TransactionsWithoutAmountOrDateAreDropped) {
    // The first transaction lacks an amount, the second a date, and the third names month 13. Only
    // the last one has both parts usable, and it needs no type or name.
    const Reading reading =
        Read(List("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20040305<FITID>1<NAME>No amount</STMTTRN>"
                  "<STMTTRN><TRNTYPE>DEBIT<TRNAMT>-1<FITID>2<NAME>No date</STMTTRN>"
                  "<STMTTRN><DTPOSTED>20041305<TRNAMT>-1<NAME>Month 13</STMTTRN>"
                  "<STMTTRN><DTPOSTED>20040305<TRNAMT>-1</STMTTRN>"));
    EXPECT_EQ(reading.count, 1u);
    EXPECT_EQ(reading.staged.size(), 1u);
}

TEST(OfxFileReader, MissingClosingTagsStillEndTransactions) {
    // The first transaction is ended by the next STMTTRN tag and the second by the end of the
    // text. Without the latter rule the last transaction of a cut file would be lost.
    const Reading reading = Read("<BANKTRANLIST><STMTTRN><DTPOSTED>20040305<TRNAMT>-1<NAME>A"
                                 "<STMTTRN><DTPOSTED>20040306<TRNAMT>-2<NAME>B");
    EXPECT_EQ(reading.count, 2u);
    EXPECT_EQ(reading.staged.size(), 2u);
}

TEST(OfxFileReader, FileWithoutTransactionListGivesZero) {
    // The transaction itself is complete, but it stands outside a BANKTRANLIST and so does not
    // count.
    EXPECT_EQ(Read("<OFX><STMTTRN><DTPOSTED>20040305<TRNAMT>-1</STMTTRN></OFX>").count, 0u);
    EXPECT_EQ(Read("").count, 0u);
}

TEST(OfxFileReader, LongValuesAreCutToTheirFields) {
    const Reading reading = Read(List(Transaction(
        "DEBIT", "-1", "<NAME>" + std::string(5000, 'n') + "<MEMO>" + std::string(300, 'm'))));
    ASSERT_EQ(reading.staged.size(), 1u);
    // The hint keeps 21 characters and the memo 59. The memo must still be found after a name of
    // 5000 characters.
    EXPECT_EQ(std::string(reading.staged[0].typeHint), std::string(21, 'n'));
    EXPECT_EQ(Memo(reading.staged[0]), std::string(59, 'm'));
}

} // namespace
} // namespace tb
