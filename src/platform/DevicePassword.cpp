// Argon2id hashing with libsodium's crypto_pwhash_str.
#include "platform/DevicePassword.h"

#include <sodium.h>

#include "platform/Registry.h"

namespace tb {

bool HashedDevicePassword::Check(const std::string& text) {
    auto hash = registry_.ReadString(kDeviceKey, kDevicePasswordValue);
    // Without a stored hash there is nothing to verify against, so only the empty text passes.
    if (!hash || hash->empty())
        return text.empty();
    // sodium_init returns 1 when the library was already initialised, so only a negative result is
    // a failure.
    if (sodium_init() < 0)
        return false;
    return crypto_pwhash_str_verify(hash->c_str(), text.data(), text.size()) == 0;
}

bool HashedDevicePassword::Set(const std::string& text) {
    if (text.empty())
        return registry_.RemoveValue(kDeviceKey, kDevicePasswordValue);
    if (sodium_init() < 0)
        return false;
    // The size includes the terminating zero, and the string carries its own salt and cost
    // settings, so this one value is enough for a later Check.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, text.data(), text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    return registry_.WriteString(kDeviceKey, kDevicePasswordValue, hash);
}

} // namespace tb
