// Staged operations appended to table J of an import staging file.
#include "import/StagingSink.h"

namespace tb {

bool StagingSink::Append(const ImportedOperationRecord& record) {
    return staging_.Append(&record, sizeof record);
}

} // namespace tb
