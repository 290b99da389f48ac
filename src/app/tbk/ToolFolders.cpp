// Where tbk finds the program's folders.
#include "app/tbk/ToolFolders.h"

#include <cstdlib>
#include <optional>

namespace tb {

// A non-empty root wins, then a non-empty TALLYBOOK_ROOT; otherwise chosen stays empty and
// ResolveFolders decides, reading the environment through the callback.
Folders ToolFolders(const std::string& root) {
    std::optional<std::string> chosen;
    if (!root.empty())
        chosen = root;
    else if (const char* env = std::getenv("TALLYBOOK_ROOT"); env && *env)
        chosen = env;
    return ResolveFolders(chosen, [](const char* name) { return std::getenv(name); });
}

} // namespace tb
