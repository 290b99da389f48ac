// The registry file: read whole, changed in memory, replaced atomically on every write.
#include "platform/Registry.h"

#include <filesystem>
#include <sstream>
#include <vector>

namespace tb {

// Stores string values under keys in a text file and keeps no copy between calls: a read parses
// the whole file, and a change loads it, edits the map and writes everything back. Escaping keeps
// each value on one line, and decoding reverses it. Since the file is rebuilt from sorted maps,
// lines that Load skips and the original order do not survive a write.
std::string EncodeRegistryValue(const std::string& value) {
    std::string out;
    for (char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string DecodeRegistryValue(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char next = text[++i];
        // A character other than n or r stands for itself, which also turns a doubled backslash
        // into one.
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

FileRegistry::Values FileRegistry::Load() {
    Values values;
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(files_, path_, bytes))
        return values;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line, key;
    while (std::getline(in, line)) {
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            key = line.substr(1, line.size() - 2);
            // Creates the entry even if no values follow, so an empty key survives the next Save.
            values[key];
            continue;
        }
        auto eq = line.find('=');
        if (eq == std::string::npos || key.empty())
            continue;
        // Splits at the first '=', so "a=b=c" is name "a" with value "b=c".
        values[key][line.substr(0, eq)] = DecodeRegistryValue(line.substr(eq + 1));
    }
    return values;
}

bool FileRegistry::Save(const Values& values) {
    std::string text;
    for (const auto& [key, names] : values) {
        text += "[" + key + "]\n";
        for (const auto& [name, value] : names)
            text += name + "=" + EncodeRegistryValue(value) + "\n";
    }
    files_.CreateFolder(std::filesystem::path(path_).parent_path().string());
    return ReplaceFileAtomically(files_, path_, text.data(), text.size());
}

std::optional<std::string> FileRegistry::ReadString(const std::string& key,
                                                    const std::string& name) {
    Values values = Load();
    auto k = values.find(key);
    if (k == values.end())
        return std::nullopt;
    auto v = k->second.find(name);
    if (v == k->second.end())
        return std::nullopt;
    return v->second;
}

bool FileRegistry::WriteString(const std::string& key, const std::string& name,
                               const std::string& value) {
    // These characters would change how the line is read back: name "[a" with value "b]" would
    // become the heading "[a=b]".
    if (name.find_first_of("=\n[") != std::string::npos || key.find('\n') != std::string::npos)
        return false;
    Values values = Load();
    values[key][name] = value;
    return Save(values);
}

bool FileRegistry::RemoveValue(const std::string& key, const std::string& name) {
    Values values = Load();
    auto k = values.find(key);
    // The erase happens inside this test; a value that was already absent counts as success and
    // the file is not rewritten.
    if (k == values.end() || k->second.erase(name) == 0)
        return true;
    return Save(values);
}

} // namespace tb
