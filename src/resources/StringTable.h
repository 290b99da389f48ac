// The string table: every string id of the program with its English text (UTF-8).
#pragma once

#include <string>

namespace tb {

// The text of a string id; an empty text for an unknown id.
const char* LoadString(int id);
// True when the id is in the table.
bool HasString(int id);

} // namespace tb
