#pragma once

#include "app/secrets/SecretStore.hpp"

#include <string>

// A secret is first asked for long after the pets are out, so the program does not link
// libsecret: a module of its own (src/platform/libsecret) is loaded with the first secret read,
// stored or cleared. This is all the two sides share.
namespace kobble::platform::secrets {

// One item of the Secret Service, found by its two attributes.
struct Item {
    const std::string& service;
    const std::string& account;
};

struct Entry {
    // The module and the program were built together; a stray module of another build is refused.
    int version;
    app::SecretLoad (*load)(Item item);
    bool (*save)(Item item, const std::string& label, const std::string& text);
    void (*clear)(Item item);
};

inline constexpr int entryVersion = 1;
inline constexpr const char* entrySymbol = "kobble_secrets_entry";

} // namespace kobble::platform::secrets

extern "C" const kobble::platform::secrets::Entry* kobble_secrets_entry();
