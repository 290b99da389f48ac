// Staged operations appended to table J of an import staging file.
#pragma once

#include "import/ImportSink.h"
#include "ledger/ImportStaging.h"

namespace tb {

class StagingSink final : public ImportSink {
  public:
    explicit StagingSink(ImportStaging& staging) : staging_(staging) {}
    [[nodiscard]] bool Append(const ImportedOperationRecord& record) override;

  private:
    ImportStaging& staging_;
};

} // namespace tb
