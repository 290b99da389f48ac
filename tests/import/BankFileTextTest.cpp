// The UTF-8 check that decides how a bank file's text is read.
#include <gtest/gtest.h>

#include "import/BankFileInput.h"
#include "import/MemoryFile.h"

namespace tb {
namespace {

TEST(BankFileText, FilesAreUtf8OnlyWhenEveryByteSequenceIsWellFormed) {
    struct Case {
        std::string bytes;
        bool utf8;
    } cases[] = {{"plain ascii\n", true},     {"\xEF\xBB\xBFmit BOM \xC3\xA4\n", true},
                 {"Pr\xE4mie\n", false},      {"\xC3\x28", false}, // broken continuation
                 {"\xE0\x80\xAF", false},                          // overlong
                 {"\xED\xA0\x80", false},                          // surrogate
                 {"end cut \xE2\x82", false},  // sequence cut by the end of the file
                 {"\xF4\x90\x80\x80", false}}; // past U+10FFFF
    for (const Case& c : cases) {
        MemoryFile file(c.bytes);
        EXPECT_EQ(HoldsUtf8(file), c.utf8) << c.bytes;
    }
}

} // namespace
} // namespace tb
