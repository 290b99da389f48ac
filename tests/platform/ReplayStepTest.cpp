// Parsing of replay scripts: every step form, comments, and the errors that name the line.
#include "platform/ReplayStep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tb {
namespace {

using ::testing::HasSubstr;

// The script holds two comment lines, one blank line and nine steps, so a count of nine shows that
// the other lines leave no empty step behind.
TEST(ReplayScript, ReadsEveryStepFormAndSkipsComments) {
    const std::string script = R"(# a comment
{"dialog": 102, "do": "select", "id": 1000, "index": 2}

// another comment
{"do": "select", "id": 1001, "text": "Livret A"}
{"do": "scroll", "id": 1469, "thumb": 4}
{"do": "scroll", "id": 1469, "request": "pagedown"}
{"do": "date", "id": 1003, "value": "2004-03-05"}
{"do": "tap", "x": 40, "y": 120}
{"do": "tab", "back": true}
{"answer": "yes"}
{"file": null}
)";
    std::vector<ReplayStep> steps;
    std::string error;
    ASSERT_TRUE(ParseReplayScript(script, steps, error)) << error;
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0].dialog, 102);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[0].index, 2);
    EXPECT_EQ(steps[1].text, "Livret A");
    // The step has a "thumb" but no "request"; giving a position is enough to make it a thumb
    // request.
    EXPECT_EQ(steps[2].request, ScrollRequest::Thumb);
    EXPECT_EQ(steps[2].thumb, 4);
    EXPECT_EQ(steps[3].request, ScrollRequest::PageDown);
    EXPECT_EQ(steps[4].date, *ParseIsoDate("2004-03-05"));
    EXPECT_EQ(steps[5].x, 40);
    EXPECT_EQ(steps[6].action, StepAction::Tab);
    EXPECT_TRUE(steps[6].back);
    EXPECT_EQ(steps[7].action, StepAction::Answer);
    EXPECT_EQ(steps[8].action, StepAction::File);
    // A null file is a valid step: the action is still File, but it carries no path, which stands
    // for a cancelled chooser.
    EXPECT_FALSE(steps[8].file.has_value());
}

// The expected error is only a part of the whole message, so a case can leave out the line number
// or the wording around it.
struct BadLine {
    const char* line;
    const char* error;
};

TEST(ReplayScript, RejectsWrongStepsNamingTheLine) {
    const BadLine cases[] = {
        {"{\"do\": \"fly\"}", "line 2: unknown action \"fly\""},
        {"{\"do\": \"click\"}", "line 2: \"click\" needs an \"id\""},
        {"{\"do\": \"select\", \"id\": 1}", "needs an \"index\" or a \"text\""},
        {"{\"do\": \"date\", \"id\": 1, \"value\": \"5 March\"}", "\"5 March\" is not a date"},
        {"{\"do\": \"scroll\", \"id\": 1, \"request\": \"sideways\"}", "needs a \"request\""},
        {"{\"do\": \"check\", \"id\": 1, \"value\": \"yes\"}", "must be true or false"},
        {"{\"answer\": \"maybe\"}", "\"answer\" must be"},
        {"{\"do\": \"tap\"}", "needs an \"id\" or \"x\" and \"y\""},
        {"{\"do\": \"tab\", \"back\": 1}", "\"back\" must be true or false"},
        {"not json", "line 2: not valid JSON"},
    };
    for (const BadLine& c : cases) {
        std::vector<ReplayStep> steps;
        std::string error;
        EXPECT_FALSE(ParseReplayScript(std::string("{\"do\": \"enter\"}\n") + c.line, steps, error))
            << c.line;
        EXPECT_THAT(error, HasSubstr(c.error)) << c.line;
    }
}

} // namespace
} // namespace tb
