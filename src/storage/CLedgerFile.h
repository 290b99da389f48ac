// The ledger file: tables J, A, B, C, D, E, F, G, H, I; A-D sorted by name ignoring case.
#pragma once

#include "storage/CDataFile.h"

namespace tb {

class CLedgerFile final : public CDataFile {
  public:
    CLedgerFile(FileSystem& files, RandomSource& random, std::string path);
    int Compare(const char* table, const void* a, const void* b, std::size_t size) const override;
    // Rewrites the file without dead bodies, keeping keys, indexes and order; the ledger is
    // replaced atomically, so a complete ledger exists at its path at every instant.
    [[nodiscard]] bool Compact();
};

} // namespace tb
