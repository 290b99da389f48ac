// The registry stand-in: string values under keys, kept in a small text file written atomically.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/FileSystem.h"

namespace tb {

class Registry {
  public:
    virtual ~Registry() = default;
    // The value, or nullopt when the key or the value does not exist.
    virtual std::optional<std::string> ReadString(const std::string& key,
                                                  const std::string& name) = 0;
    // Creates the key when needed and stores the value; false when it could not be saved.
    virtual bool WriteString(const std::string& key, const std::string& name,
                             const std::string& value) = 0;
    virtual bool RemoveValue(const std::string& key, const std::string& name) = 0;
};

// Lines "[key]" then "name=value"; backslash, newline and carriage return are escaped in values.
class FileRegistry final : public Registry {
  public:
    FileRegistry(FileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}
    std::optional<std::string> ReadString(const std::string& key, const std::string& name) override;
    bool WriteString(const std::string& key, const std::string& name,
                     const std::string& value) override;
    bool RemoveValue(const std::string& key, const std::string& name) override;

  private:
    using Values = std::map<std::string, std::map<std::string, std::string>>;
    Values Load();
    bool Save(const Values& values);

    FileSystem& files_;
    std::string path_;
};

// Text form of the registry file, exposed for tests.
std::string EncodeRegistryValue(const std::string& value);
std::string DecodeRegistryValue(const std::string& text);

} // namespace tb
