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
    std::string root;         // with --root, the folder that holds them all; empty otherwise
};

inline constexpr const char* kImportFolder = "files to import";
inline constexpr const char* kExportFolder = "exported files";
inline constexpr const char* kImportedFolder = "imported files";

using EnvironmentLookup = std::function<const char*(const char*)>;

// With a root, everything lives under it ("My Documents/Tallybook", "Program Files/Tallybook",
// "registry"); otherwise the XDG locations taken from the environment.
Folders ResolveFolders(const std::optional<std::string>& root, const EnvironmentLookup& env);

// A path as the registry keeps it: under a root, a path inside the root is kept relative to it,
// so a copied root folder opens its own files, not the original's. Other paths stay as they are.
std::string PathToStore(const Folders& folders, const std::string& path);
// A path the registry kept, for use: a relative one is taken from the root (when there is one).
std::string StoredPathToUse(const Folders& folders, const std::string& stored);

} // namespace tb
