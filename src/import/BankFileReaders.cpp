// The reader a profile's file type selects.
#include "import/BankFileReaders.h"

#include "import/BankFileInput.h"
#include "import/OfxFileReader.h"
#include "import/QifFileReader.h"

namespace tb {

// Opens a bank file and hands it to the reader chosen by the profile. QIF and OFX readers live for
// one call, while the CSV reader is the caller's and carries state on. The default result has
// stagingFailed false, so an unreadable file does not stop the import.
BankReadResult ReadBankFile(FileSystem& files, const std::string& path,
                            const ImportProfileRecord& profile, BankReadContext& context,
                            CsvFileReader& csv) {
    std::unique_ptr<File> file = OpenBankFile(files, path);
    if (!file)
        return {};
    switch (profile.fileType) {
    case kFileTypeQif:
        return QifFileReader().Read(*file, profile, context);
    case kFileTypeOfx:
        return OfxFileReader().Read(*file, profile, context);
    case kFileTypeCsv:
    case kFileTypeTsv:
    case kFileTypeOwnCsv:
        return csv.Read(*file, profile, context);
    default:
        return {};
    }
}

} // namespace tb
