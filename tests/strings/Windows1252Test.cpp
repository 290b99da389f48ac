// Windows-1252 record text from UTF-8 and back.
#include <gtest/gtest.h>

#include "strings/Windows1252.h"

namespace tb {
namespace {

// Checks by exact bytes how text passes between UTF-8 and single-byte Windows-1252, with the flag
// given to BankTextToWindows1252 choosing between decoding the input and copying it.
TEST(Windows1252, EuroLigaturesAndCaronLettersSurviveARoundTrip) {
    const std::string utf8 = "Caf\xC3\xA9 \xE2\x82\xAC \xC5\x93 \xC5\xA0";
    const std::string bytes = BankTextToWindows1252(utf8, true);
    EXPECT_EQ(bytes, "Caf\xE9 \x80 \x9C \x8A");
    EXPECT_EQ(Windows1252ToUtf8(bytes), utf8);
}

TEST(Windows1252, CharactersItCannotHoldBecomeQuestionMarks) {
    EXPECT_EQ(BankTextToWindows1252("\xE2\x82\xBD \xF0\x9F\x98\x80 \xE4\xB8\xAD", true), "? ? ?");
    EXPECT_EQ(ToWindows1252(0x80), '?'); // a C1 control the code page assigns elsewhere
    EXPECT_EQ(ToWindows1252(0x81), '\x81');
}

TEST(Windows1252, TextOfAFileThatIsNotUtf8IsTakenByteForByte) {
    EXPECT_EQ(BankTextToWindows1252("Pr\xE4mie", false), "Pr\xE4mie");
}

// C3 needs a continuation byte but meets b, so it alone is replaced. The literal is split because
// b would otherwise extend the hex escape.
TEST(Windows1252, MalformedSequencesDecodeToOneQuestionMarkPerByte) {
    EXPECT_EQ(BankTextToWindows1252("a\xC3"
                                    "b",
                                    true),
              "a?b");
}

} // namespace
} // namespace tb
