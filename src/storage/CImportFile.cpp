// The import staging file: tables H and J, never reordered by Sort.
#include "storage/CImportFile.h"

namespace tb {

CImportFile::CImportFile(FileSystem& files, RandomSource& random, std::string path)
    : CDataFile(files, random, std::move(path), {{"H", 5}, {"J", 50}}, {"H", "J"}) {}

} // namespace tb
