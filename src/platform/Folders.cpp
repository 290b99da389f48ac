// Folder resolution for --root and the XDG base directories.
#include "platform/Folders.h"

#include <filesystem>

namespace tb {

namespace {

// Takes the variable only when it holds an absolute path; unset, empty and relative values all
// give the fallback.
std::string FromEnvironment(const EnvironmentLookup& env, const char* name,
                            const std::string& fallback) {
    const char* value = env(name);
    return value && value[0] == '/' ? std::string(value) : fallback;
}

} // namespace

Folders ResolveFolders(const std::optional<std::string>& root, const EnvironmentLookup& env) {
    // With a root the environment is not consulted at all.
    if (root) {
        return Folders{*root + "/My Documents/Tallybook", *root + "/Program Files/Tallybook",
                       *root + "/registry", *root};
    }
    const char* homeValue = env("HOME");
    std::string home = homeValue && homeValue[0] ? homeValue : "/tmp";
    std::string documents = FromEnvironment(env, "XDG_DOCUMENTS_DIR", home + "/Documents");
    std::string data = FromEnvironment(env, "XDG_DATA_HOME", home + "/.local/share");
    std::string config = FromEnvironment(env, "XDG_CONFIG_HOME", home + "/.config");
    // The empty last field marks that there is no root, which makes both path conversions below
    // return their input.
    return Folders{
        documents + "/Tallybook", data + "/tallybook", config + "/tallybook/registry", {}};
}

namespace {

// Works on the path's text after making it absolute, so the file need not exist and symbolic links
// are not resolved. If the absolute form cannot be had, the path is normalised as given.
std::filesystem::path Absolute(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return (error ? std::filesystem::path(path) : absolute).lexically_normal();
}

} // namespace

std::string PathToStore(const Folders& folders, const std::string& path) {
    if (folders.root.empty())
        return path;
    // With root /a/b, /a/b/x/y.qif is stored as x/y.qif, while /a/c.qif comes out as ../c.qif and
    // is returned unchanged.
    const std::filesystem::path relative =
        Absolute(path).lexically_relative(Absolute(folders.root));
    if (relative.empty() || *relative.begin() == "..")
        return path;
    return relative.string();
}

std::string StoredPathToUse(const Folders& folders, const std::string& stored) {
    // The reverse of PathToStore: x/y.qif under root /a/b becomes /a/b/x/y.qif. An empty string
    // stays empty instead of turning into the root folder.
    if (folders.root.empty() || stored.empty() || std::filesystem::path(stored).is_absolute())
        return stored;
    return (std::filesystem::path(folders.root) / stored).lexically_normal().string();
}

} // namespace tb
