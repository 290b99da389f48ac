// Names and writing of export files: the account's name made safe as part of a file name, the
// CSV, QIF and OFX file names, and one buffered write per file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ledger/Records.h"
#include "platform/FileSystem.h"

namespace tb {

inline constexpr const char* kCsvExtension = "csv";
inline constexpr const char* kQifExtension = "qif";
inline constexpr const char* kOfxExtension = "ofx";
inline constexpr const char* kFullFileWord = "Full";
inline constexpr char kFileNameStandIn = '_';

// An account's name (record bytes, Windows-1252) as part of a file name: UTF-8 with "/", NUL and
// control characters replaced by "_", and "." or ".." replaced by "_" or "__", so the file
// stays in the export folder; every other character is kept.
std::string SafeFileNamePart(std::string_view recordName);

// "TB_<name>_03_2004.csv": the month file of the month holding monthStart.
std::string MonthFileName(std::string_view recordName, LedgerDate monthStart,
                          const char* extension);
// "TB_<name>_Full.csv".
std::string FullFileName(std::string_view recordName, const char* extension);
// "<name>.ofx".
std::string OfxFileName(std::string_view recordName);

// What an export wrote: how many files, and the ones that could not be written with why.
struct ExportFailure {
    std::string fileName;
    FileCause cause = FileCause::Generic;
};
struct ExportReport {
    unsigned written = 0;
    std::vector<ExportFailure> failed;

    bool complete() const { return failed.empty(); }
    // Counts a file written, or notes the one that failed.
    void Note(const std::string& fileName, bool ok, const FileError& error) {
        if (ok)
            ++written;
        else
            failed.push_back({fileName, error.cause});
    }
};

// Creates the file empty (replacing one of the same name) and writes bytes in one piece. False,
// with the cause in error, when it cannot; a file left half-written is removed.
[[nodiscard]] bool WriteExportFile(FileSystem& files, const std::string& path,
                                   std::string_view bytes, FileError& error);

} // namespace tb
