// Where a bank file reader puts the operations it stages.
#pragma once

#include "import/ImportRecords.h"

namespace tb {

class ImportSink {
  public:
    virtual ~ImportSink() = default;
    // False when the record could not be kept; the reader then stops.
    [[nodiscard]] virtual bool Append(const ImportedOperationRecord& record) = 0;
};

} // namespace tb
