// The device password: stored only as an Argon2id hash in the registry; no hash, no password.
#pragma once

#include <string>

namespace tb {

class Registry;

inline constexpr const char* kDeviceKey = "Device";
inline constexpr const char* kDevicePasswordValue = "PasswordHash";

class DevicePassword {
  public:
    virtual ~DevicePassword() = default;
    // True when text is the device's password; an empty text passes when there is none.
    virtual bool Check(const std::string& text) = 0;
};

class HashedDevicePassword final : public DevicePassword {
  public:
    explicit HashedDevicePassword(Registry& registry) : registry_(registry) {}
    bool Check(const std::string& text) override;
    // Stores the hash of text; an empty text removes the password. False when it failed.
    bool Set(const std::string& text);

  private:
    Registry& registry_;
};

} // namespace tb
