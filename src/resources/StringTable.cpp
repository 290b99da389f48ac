// String table (to be filled).
#include "resources/StringTable.h"
namespace tb {
const char* LoadString(int) { return ""; }
bool HasString(int) { return false; }
} // namespace tb
