// Inputs kept from fuzzing the readers (crashers and hostile samples) must read without harm.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "import/BankFuzzCase.h"

namespace tb {
namespace {

using fuzzing::FuzzedReader;

// Runs every kept input of a reader's folder; a crash, a hang or a broken record fails the run.
void RunFolder(const char* name, FuzzedReader reader) {
    const std::filesystem::path folder = std::filesystem::path(TB_FUZZ_REGRESSIONS) / name;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        SCOPED_TRACE(entry.path().string());
        fuzzing::RunBankFuzzCase(reader, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                 bytes.size());
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << folder;
}

TEST(FuzzRegression, CsvInputsReadWithoutHarm) {
    RunFolder("csv", FuzzedReader::Csv);
}

TEST(FuzzRegression, QifInputsReadWithoutHarm) {
    RunFolder("qif", FuzzedReader::Qif);
}

TEST(FuzzRegression, OfxInputsReadWithoutHarm) {
    RunFolder("ofx", FuzzedReader::Ofx);
}

} // namespace
} // namespace tb
