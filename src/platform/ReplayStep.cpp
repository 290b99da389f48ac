// Parsing of replay script lines into steps.
#include "platform/ReplayStep.h"

#include <cstring>
#include <sstream>

#include "platform/Control.h"

namespace tb {

namespace {

// Turns the text of a replay script into a list of checked steps, so a misspelled action or a
// missing field is reported while parsing. ParseReplayScript splits the text into lines and gives
// each JSON value to ParseReplayStep, which first settles the action and then reads the fields
// that action requires. Failure travels back as false or nullopt with a reason in error, and the
// script parser puts the line number in front. One name table serves both parsing and the wording
// of messages.
struct ActionName {
    StepAction action;
    const char* name;
};

// Read in both directions: ParseAction looks up a name, StepActionName an action. An action
// missing here could not be written in a script and would print as "?". Answer, File and Call are
// listed for messages only, since ParseAction refuses them after "do".
constexpr ActionName kActionNames[] = {
    {StepAction::Select, "select"},
    {StepAction::Type, "type"},
    {StepAction::Keys, "keys"},
    {StepAction::Click, "click"},
    {StepAction::Tap, "tap"},
    {StepAction::Check, "check"},
    {StepAction::Date, "date"},
    {StepAction::Scroll, "scroll"},
    {StepAction::Menu, "menu"},
    {StepAction::Tab, "tab"},
    {StepAction::Enter, "enter"},
    {StepAction::Cancel, "cancel"},
    {StepAction::Close, "close"},
    {StepAction::Help, "help"},
    {StepAction::Timer, "timer"},
    {StepAction::Panel, "panel"},
    {StepAction::Dump, "dump"},
    {StepAction::Expect, "expect"},
    {StepAction::Screenshot, "screenshot"},
    {StepAction::Answer, "answer"},
    {StepAction::File, "file"},
    {StepAction::Call, "call"},
};

// Tap is left out because "x" and "y" can replace its id, which ParseDetails checks itself. A new
// action falls into the default and is accepted without an id until it is added here.
bool NeedsId(StepAction action) {
    switch (action) {
    case StepAction::Select:
    case StepAction::Type:
    case StepAction::Keys:
    case StepAction::Click:
    case StepAction::Check:
    case StepAction::Date:
    case StepAction::Scroll:
    case StepAction::Menu:
    case StepAction::Timer:
    case StepAction::Expect:
        return true;
    default:
        return false;
    }
}

// An absent key counts as success and leaves out untouched, so the caller decides from the
// optional whether the field was required. A present key of another type fails: 3 is accepted,
// while 3.0, "3" and null are not.
bool ReadInt(const nlohmann::json& object, const char* key, std::optional<int>& out,
             std::string& error) {
    if (!object.contains(key))
        return true;
    if (!object[key].is_number_integer()) {
        error = std::string("\"") + key + "\" must be an integer";
        return false;
    }
    out = object[key].get<int>();
    return true;
}

// Follows the contract of ReadInt: absent is fine, and a present value that is not a string, null
// included, fails.
bool ReadString(const nlohmann::json& object, const char* key, std::optional<std::string>& out,
                std::string& error) {
    if (!object.contains(key))
        return true;
    if (!object[key].is_string()) {
        error = std::string("\"") + key + "\" must be a string";
        return false;
    }
    out = object[key].get<std::string>();
    return true;
}

// Keys are tried in the order "answer", "file", "do", so {"answer":"ok","do":"enter"} becomes an
// answer and its "do" is not looked at.
bool ParseAction(const nlohmann::json& object, ReplayStep& step, std::string& error) {
    if (object.contains("answer")) {
        step.action = StepAction::Answer;
        const auto& answer = object["answer"];
        if (!answer.is_string() || (answer != "ok" && answer != "yes" && answer != "no")) {
            error = "\"answer\" must be \"ok\", \"yes\" or \"no\"";
            return false;
        }
        step.answer = answer.get<std::string>();
        return true;
    }
    if (object.contains("file")) {
        step.action = StepAction::File;
        const auto& file = object["file"];
        if (file.is_null())
            return true;
        if (!file.is_string()) {
            error = "\"file\" must be a path or null";
            return false;
        }
        step.file = file.get<std::string>();
        return true;
    }
    if (!object.contains("do") || !object["do"].is_string()) {
        error = "a step needs \"do\", \"answer\" or \"file\"";
        return false;
    }
    std::string name = object["do"].get<std::string>();
    for (const ActionName& entry : kActionNames) {
        // These three would give a step without its payload: an answer or a file comes from its
        // own key, and a call needs a C++ function that JSON cannot carry.
        if (name == entry.name && entry.action != StepAction::Answer &&
            entry.action != StepAction::File && entry.action != StepAction::Call) {
            step.action = entry.action;
            return true;
        }
    }
    error = "unknown action \"" + name + "\"";
    return false;
}

// Relies on ParseAction having set step.action. The shared fields are type-checked whatever the
// action, so a string in "x" fails even an "enter" step.
bool ParseDetails(const nlohmann::json& object, ReplayStep& step, std::string& error) {
    std::optional<int> id;
    if (!ReadInt(object, "dialog", step.dialog, error) || !ReadInt(object, "id", id, error) ||
        !ReadInt(object, "index", step.index, error) ||
        !ReadInt(object, "caret", step.caret, error) || !ReadInt(object, "x", step.x, error) ||
        !ReadInt(object, "y", step.y, error) || !ReadString(object, "text", step.text, error))
        return false;
    // A missing id becomes 0 here, so the checks below ask the optional instead: an explicit "id":
    // 0 passes, a missing one does not.
    step.id = id.value_or(0);
    if (NeedsId(step.action) && !id) {
        error = std::string("\"") + StepActionName(step.action) + "\" needs an \"id\"";
        return false;
    }
    switch (step.action) {
    case StepAction::Select:
        if (!step.index && !step.text) {
            error = "\"select\" needs an \"index\" or a \"text\"";
            return false;
        }
        return true;
    case StepAction::Type:
    case StepAction::Keys:
        if (!step.text) {
            error = "\"type\" and \"keys\" need a \"text\"";
            return false;
        }
        return true;
    case StepAction::Tap:
        if (!id && !(step.x && step.y)) {
            error = "\"tap\" needs an \"id\" or \"x\" and \"y\"";
            return false;
        }
        return true;
    case StepAction::Check:
    case StepAction::Panel:
        if (!object.contains("value") || !object["value"].is_boolean()) {
            error = "\"value\" must be true or false";
            return false;
        }
        step.value = object["value"].get<bool>();
        return true;
    case StepAction::Date: {
        if (!object.contains("value") || !object["value"].is_string()) {
            error = "\"date\" needs a \"value\" such as \"2004-03-05\"";
            return false;
        }
        std::string text = object["value"].get<std::string>();
        auto date = ParseIsoDate(text.c_str());
        if (!date) {
            error = "\"" + text + "\" is not a date";
            return false;
        }
        step.date = *date;
        return true;
    }
    case StepAction::Scroll:
        // A thumb position wins over a request: {"request":"top","thumb":5} scrolls to 5.
        if (object.contains("thumb")) {
            std::optional<int> thumb;
            if (!ReadInt(object, "thumb", thumb, error))
                return false;
            step.request = ScrollRequest::Thumb;
            // The key is known to be present, so a successful ReadInt has filled thumb.
            step.thumb = *thumb;
            return true;
        }
        // The type test must precede get, which throws on a value that is not a string. The name
        // "thumb" parses but is refused, because here it comes without a position.
        if (!object.contains("request") || !object["request"].is_string() ||
            !ParseScrollRequest(object["request"].get<std::string>().c_str(), step.request) ||
            step.request == ScrollRequest::Thumb) {
            error = "\"scroll\" needs a \"request\" (lineup, linedown, pageup, pagedown, top, "
                    "bottom) or a \"thumb\"";
            return false;
        }
        return true;
    case StepAction::Tab:
        if (object.contains("back") && !object["back"].is_boolean()) {
            error = "\"back\" must be true or false";
            return false;
        }
        // The type test above has to come first, as value() throws when the key holds another
        // type.
        step.back = object.value("back", false);
        return true;
    case StepAction::Screenshot:
        if (!object.contains("path") || !object["path"].is_string()) {
            error = "\"screenshot\" needs a \"path\"";
            return false;
        }
        step.path = object["path"].get<std::string>();
        return true;
    // For Expect only the id is required at this point; keys not read here, such as "checked" or
    // "items", remain available in step.source.
    default:
        return true;
    }
}

} // namespace

const char* StepActionName(StepAction action) {
    for (const ActionName& entry : kActionNames) {
        if (entry.action == action)
            return entry.name;
    }
    return "?";
}

std::string ReplayStep::Describe(bool hideText) const {
    // Hiding works on a copy, so source keeps the real text.
    nlohmann::json shown = source;
    if (hideText && shown.is_object() && shown.contains("text"))
        shown["text"] = kHiddenText;
    // Steps built in C++ have a null source and show only their action, for example {"do":"call"}.
    std::string text =
        shown.is_null() ? std::string("{\"do\":\"") + StepActionName(action) + "\"}" : shown.dump();
    return line > 0 ? "line " + std::to_string(line) + ": " + text : text;
}

std::optional<ReplayStep> ParseReplayStep(const nlohmann::json& object, std::string& error) {
    if (!object.is_object()) {
        error = "a step must be a JSON object";
        return std::nullopt;
    }
    ReplayStep step;
    // Kept whole before parsing, since Describe prints the step from it. The line number stays 0
    // until ParseReplayScript sets it.
    step.source = object;
    if (!ParseAction(object, step, error) || !ParseDetails(object, step, error))
        return std::nullopt;
    return step;
}

// Stops at the first wrong line; steps parsed before it have already been appended to steps.
bool ParseReplayScript(const std::string& text, std::vector<ReplayStep>& steps,
                       std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#' || line.compare(start, 2, "//") == 0)
            continue;
        // With exceptions turned off, bad JSON comes back as a discarded value, which must be
        // tested before use.
        nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
        if (object.is_discarded()) {
            error = "line " + std::to_string(number) + ": not valid JSON";
            return false;
        }
        std::string why;
        auto step = ParseReplayStep(object, why);
        if (!step) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        step->line = number;
        steps.push_back(std::move(*step));
    }
    return true;
}

} // namespace tb
