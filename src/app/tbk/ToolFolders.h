// Where tbk finds the program's folders: --root, else TALLYBOOK_ROOT, else the user's own.
#pragma once

#include <string>

#include "platform/Folders.h"

namespace tb {

// `root` is the tool's --root option, empty when not given.
Folders ToolFolders(const std::string& root);

} // namespace tb
