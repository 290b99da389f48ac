// The profile's file type chooses the reader; a file that cannot be opened gives 0 for every type.
#include <gtest/gtest.h>

#include <fstream>

#include "ReaderFixture.h"
#include "import/BankFileReaders.h"

namespace tb {
namespace {

struct TypeCase {
    std::uint8_t fileType;
    const char* text;
};

// One statement of one transaction per file type.
const TypeCase kTypes[] = {
    {kFileTypeQif, "!Type:Bank\nD05/03/2004\nT-1.00\n^\n"},
    {kFileTypeOfx, "<BANKTRANLIST><STMTTRN><DTPOSTED>20040305<TRNAMT>-1.00</STMTTRN>"},
    {kFileTypeCsv, "05/03/2004;-1,00\n"},
    {kFileTypeTsv, "05/03/2004\t-1,00\n"},
    {kFileTypeOwnCsv, "T;M;C;NO;5/3/2004;N/A;1,00;;YES;;NO;NO\n"},
};

BankReadResult ReadFile(testing::FakePlatform& fake, const std::string& path, std::uint8_t fileType,
                        testing::VectorSink& sink) {
    BankReadContext context{testing::kReaderNow, {}, &sink};
    CsvFileReader csv;
    return ReadBankFile(fake.files(), path,
                        testing::Profile(fileType, kDateOrderDmy, {kRoleDate, kRoleSignedAmount}),
                        context, csv);
}

TEST(BankFileReaders, FileTypeChoosesTheReader) {
    testing::FakePlatform fake;
    for (const TypeCase& c : kTypes) {
        const std::string path = fake.root().File("statement");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        for (const TypeCase& reader : kTypes) {
            testing::VectorSink sink;
            const BankReadResult result = ReadFile(fake, path, reader.fileType, sink);
            // Only the file's own reader stages its transaction (the generic CSV reader also reads
            // a TSV line as one field, staging nothing).
            const bool own = reader.fileType == c.fileType;
            EXPECT_EQ(sink.records.size(), own ? 1u : 0u)
                << int(c.fileType) << " read as " << int(reader.fileType);
            if (own) {
                EXPECT_EQ(sink.records[0].operation.date, testing::Date(2004, 3, 5, 12));
            }
            EXPECT_FALSE(result.stagingFailed);
        }
    }
}

TEST(BankFileReaders, FileThatCannotBeOpenedGivesZero) {
    testing::FakePlatform fake;
    for (std::uint8_t fileType : {kFileTypeQif, kFileTypeOfx, kFileTypeCsv, kFileTypeTsv,
                                  kFileTypeOwnCsv, std::uint8_t{9}}) {
        testing::VectorSink sink;
        const BankReadResult result =
            ReadFile(fake, fake.root().File("missing.csv"), fileType, sink);
        EXPECT_EQ(result.count, 0u) << int(fileType);
        EXPECT_FALSE(result.stagingFailed);
    }
}

} // namespace
} // namespace tb
