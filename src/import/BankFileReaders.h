// The reader a profile's file type selects, behind one call.
#pragma once

#include <string>

#include "import/CsvFileReader.h"

namespace tb {

// Reads the file with the reader of profile.fileType (CSV, TSV and the system's own CSV through
// csv, which keeps its last date between files). A file that cannot be opened, or an unknown
// file type, gives 0.
BankReadResult ReadBankFile(FileSystem& files, const std::string& path,
                            const ImportProfileRecord& profile, BankReadContext& context,
                            CsvFileReader& csv);

} // namespace tb
