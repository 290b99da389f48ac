// The question asked for each operation that falls due on an account with the operation alert.
#pragma once

#include <string>

namespace tb {

class DuePrompt {
  public:
    virtual ~DuePrompt() = default;
    // Shows the operation's text; true keeps the operation, false drops it.
    virtual bool Keep(const std::string& text) = 0;
};

// Keeps every operation without asking (the start-up before the due screen exists, and tbk).
class KeepAllDuePrompt final : public DuePrompt {
  public:
    bool Keep(const std::string&) override { return true; }
};

} // namespace tb
