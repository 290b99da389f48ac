// Where the program keeps its documents, its program files and its registry file.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tb {

struct Folders {
    std::string documents;    // the user's "Tallybook" documents folder
    std::string program;      // the program folder (working copy, previous ledger)
    std::string registryFile; // the registry stand-in
};

inline constexpr const char* kImportFolder = "files to import";
inline constexpr const char* kExportFolder = "exported files";
inline constexpr const char* kImportedFolder = "imported files";

using EnvironmentLookup = std::function<const char*(const char*)>;

// With a root, everything lives under it ("My Documents/Tallybook", "Program Files/Tallybook",
// "registry"); otherwise the XDG locations taken from the environment.
Folders ResolveFolders(const std::optional<std::string>& root, const EnvironmentLookup& env);

} // namespace tb
