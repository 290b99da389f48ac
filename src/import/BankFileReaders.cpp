// The reader a profile's file type selects.
#include "import/BankFileReaders.h"

#include "import/OfxFileReader.h"
#include "import/QifFileReader.h"

namespace tb {

BankReadResult ReadBankFile(FileSystem& files, const std::string& path,
                            const ImportProfileRecord& profile, BankReadContext& context,
                            CsvFileReader& csv) {
    switch (profile.fileType) {
    case kFileTypeQif:
        return QifFileReader().Read(files, path, profile, context);
    case kFileTypeOfx:
        return OfxFileReader().Read(files, path, profile, context);
    case kFileTypeCsv:
    case kFileTypeTsv:
    case kFileTypeOwnCsv:
        return csv.Read(files, path, profile, context);
    default:
        return {};
    }
}

} // namespace tb
