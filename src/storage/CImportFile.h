// The import staging file: tables H and J; sorting never reorders it.
#pragma once

#include "storage/CDataFile.h"

namespace tb {

class CImportFile final : public CDataFile {
  public:
    CImportFile(FileSystem& files, RandomSource& random, std::string path);
};

} // namespace tb
