// Export file names and the one write of each file.
#include "export/ExportFiles.h"

#include <cstdio>
#include <filesystem>

#include "ledger/LedgerCalendar.h"
#include "strings/Windows1252.h"

namespace tb {

namespace {

constexpr const char* kFilePrefix = "TB_";

bool IsControlCharacter(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

} // namespace

std::string SafeFileNamePart(std::string_view recordName) {
    if (recordName == "." || recordName == "..")
        return std::string(recordName.size(), kFileNameStandIn);
    std::string part;
    part.reserve(recordName.size());
    for (const char byte : recordName) {
        const char32_t code = FromWindows1252(static_cast<unsigned char>(byte));
        if (code == U'/' || IsControlCharacter(code))
            part += kFileNameStandIn;
        else
            AppendUtf8(part, code);
    }
    return part;
}

std::string MonthFileName(std::string_view recordName, LedgerDate monthStart,
                          const char* extension) {
    const CivilDate month = CivilDateOf(monthStart);
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "_%.2d_%d.%s", month.month, month.year, extension);
    return kFilePrefix + SafeFileNamePart(recordName) + suffix;
}

std::string FullFileName(std::string_view recordName, const char* extension) {
    return kFilePrefix + SafeFileNamePart(recordName) + "_" + kFullFileWord + "." + extension;
}

std::string OfxFileName(std::string_view recordName) {
    return SafeFileNamePart(recordName) + "." + kOfxExtension;
}

bool WriteExportFile(FileSystem& files, const std::string& path, std::string_view bytes,
                     FileError& error) {
    // The old file is unlinked rather than cut to nothing: on ext4, truncating a file that has
    // bytes makes its close write it out at once (auto_da_alloc), milliseconds per file.
    files.Remove(path);
    std::unique_ptr<File> file = files.Open(path, OpenMode::CreateExclusive, &error);
    if (!file)
        return false;
    if (file->WriteAt(0, bytes.data(), bytes.size()))
        return true;
    error = FileError{FileCause::Generic, std::filesystem::path(path).filename().string()};
    file.reset();
    files.Remove(path);
    return false;
}

} // namespace tb
