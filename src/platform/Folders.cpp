// Folder resolution for --root and the XDG base directories.
#include "platform/Folders.h"

namespace tb {

namespace {

std::string FromEnvironment(const EnvironmentLookup& env, const char* name,
                            const std::string& fallback) {
    const char* value = env(name);
    return value && value[0] == '/' ? std::string(value) : fallback;
}

} // namespace

Folders ResolveFolders(const std::optional<std::string>& root, const EnvironmentLookup& env) {
    if (root) {
        return Folders{*root + "/My Documents/Tallybook", *root + "/Program Files/Tallybook",
                       *root + "/registry"};
    }
    const char* homeValue = env("HOME");
    std::string home = homeValue && homeValue[0] ? homeValue : "/tmp";
    std::string documents = FromEnvironment(env, "XDG_DOCUMENTS_DIR", home + "/Documents");
    std::string data = FromEnvironment(env, "XDG_DATA_HOME", home + "/.local/share");
    std::string config = FromEnvironment(env, "XDG_CONFIG_HOME", home + "/.config");
    return Folders{documents + "/Tallybook", data + "/tallybook", config + "/tallybook/registry"};
}

} // namespace tb
