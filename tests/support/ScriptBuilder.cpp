// Replay steps as JSON objects, one a line.
#include "support/ScriptBuilder.h"

namespace tb::testing {

// Gathers one JSON object per call, in call order, and str writes them out as the script. The
// dialog set here is stamped on each later step until the next call changes it; steps already
// added keep theirs. User actions go through Step, which adds the dialog and the action name,
// while answers go straight to Line and carry neither. Nothing is checked against a real dialog
// here.
ScriptBuilder& ScriptBuilder::On(int dialog) {
    dialog_ = dialog;
    return *this;
}

// On(12).Click(5) becomes {"dialog":12,"do":"click","id":5}. Both names are set last, so they
// replace entries of the same name in fields.
ScriptBuilder& ScriptBuilder::Step(const char* action, nlohmann::json fields) {
    if (dialog_ != kAnyDialog)
        fields["dialog"] = dialog_;
    fields["do"] = action;
    return Line(std::move(fields));
}

ScriptBuilder& ScriptBuilder::Line(nlohmann::json step) {
    steps_.push_back(std::move(step));
    return *this;
}

ScriptBuilder& ScriptBuilder::Select(int id, int index) {
    return Step("select", {{"id", id}, {"index", index}});
}

// Writes the same action as the overload with an index; only the second field differs.
ScriptBuilder& ScriptBuilder::Select(int id, const std::string& text) {
    return Step("select", {{"id", id}, {"text", text}});
}

ScriptBuilder& ScriptBuilder::Type(int id, const std::string& text) {
    return Step("type", {{"id", id}, {"text", text}});
}

ScriptBuilder& ScriptBuilder::Keys(int id, const std::string& text) {
    return Step("keys", {{"id", id}, {"text", text}});
}

ScriptBuilder& ScriptBuilder::Click(int id) {
    return Step("click", {{"id", id}});
}

ScriptBuilder& ScriptBuilder::Tap(int id) {
    return Step("tap", {{"id", id}});
}

// Shares the action name of Tap, with a position in place of the control's id.
ScriptBuilder& ScriptBuilder::TapAt(int x, int y) {
    return Step("tap", {{"x", x}, {"y", y}});
}

ScriptBuilder& ScriptBuilder::Check(int id, bool value) {
    return Step("check", {{"id", id}, {"value", value}});
}

ScriptBuilder& ScriptBuilder::PickDate(int id, const std::string& value) {
    return Step("date", {{"id", id}, {"value", value}});
}

ScriptBuilder& ScriptBuilder::Scroll(int id, const std::string& request) {
    return Step("scroll", {{"id", id}, {"request", request}});
}

// The command number travels in the id field, like a control's.
ScriptBuilder& ScriptBuilder::Menu(int command) {
    return Step("menu", {{"id", command}});
}

ScriptBuilder& ScriptBuilder::Timer(int id) {
    return Step("timer", {{"id", id}});
}

// The back field is written only when true; a forward Tab has no extra field.
ScriptBuilder& ScriptBuilder::Tab(bool back) {
    return back ? Step("tab", {{"back", true}}) : Step("tab");
}

ScriptBuilder& ScriptBuilder::Enter() {
    return Step("enter");
}

ScriptBuilder& ScriptBuilder::Cancel() {
    return Step("cancel");
}

ScriptBuilder& ScriptBuilder::Close() {
    return Step("close");
}

ScriptBuilder& ScriptBuilder::Help() {
    return Step("help");
}

ScriptBuilder& ScriptBuilder::Panel(bool shown) {
    return Step("panel", {{"value", shown}});
}

ScriptBuilder& ScriptBuilder::Dump() {
    return Step("dump");
}

ScriptBuilder& ScriptBuilder::Screenshot(const std::string& path) {
    return Step("screenshot", {{"path", path}});
}

// Copies the expected values so the id can join them in one flat object; an id already among them
// is replaced. The values must form a JSON object, since setting a named field on an array or a
// plain value throws.
ScriptBuilder& ScriptBuilder::Expect(int id, const nlohmann::json& fields) {
    nlohmann::json step = fields;
    step["id"] = id;
    return Step("expect", std::move(step));
}

ScriptBuilder& ScriptBuilder::AnswerOk() {
    return Line({{"answer", "ok"}});
}

ScriptBuilder& ScriptBuilder::AnswerYes() {
    return Line({{"answer", "yes"}});
}

ScriptBuilder& ScriptBuilder::AnswerNo() {
    return Line({{"answer", "no"}});
}

ScriptBuilder& ScriptBuilder::ChooseFile(const std::string& path) {
    return Line({{"file", path}});
}

// The field is present but null, which keeps a cancelled choice distinct from any path, even an
// empty one.
ScriptBuilder& ScriptBuilder::CancelFileChoice() {
    return Line({{"file", nullptr}});
}

// Unindented dump escapes line breaks inside strings, so each step stays on one line. The last
// line also ends in a newline, and no steps give an empty string. Text that is not valid UTF-8
// makes dump throw.
std::string ScriptBuilder::str() const {
    std::string text;
    for (const nlohmann::json& step : steps_)
        text += step.dump() + "\n";
    return text;
}

} // namespace tb::testing
