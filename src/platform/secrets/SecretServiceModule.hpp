#pragma once

#include "app/secrets/SecretStore.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A secret is first asked for long after the pets are out, so the program does not link
// libsecret: a module of its own (src/platform/libsecret) is loaded with the first secret read,
// stored or cleared. This is all the two sides share.
namespace kobble::platform::secrets {

// One item of the Secret Service, found by its two attributes.
struct Item {
    const std::string& service;
    const std::string& account;
};

// The stored bytes, none when nothing is stored, or why the keeper could not be asked.
using BytesLoad = std::expected<std::optional<std::vector<std::uint8_t>>, app::SecretUnavailable>;

// A locked collection reads, writes and removes as unavailable: the module never asks the desktop
// to unlock it.
struct Entry {
    // The module and the program were built together; a stray module of another build is refused.
    int version;
    app::SecretLoad (*load)(Item item);
    bool (*save)(Item item, const std::string& label, const std::string& text);
    // True when no such item is left, also when there was none.
    bool (*clear)(Item item);
    // The secret as raw bytes, kept with the content type "application/octet-stream".
    BytesLoad (*loadBytes)(Item item);
    bool (*saveBytes)(Item item, const std::string& label, std::span<const std::uint8_t> bytes);
};

inline constexpr int entryVersion = 2;
inline constexpr const char* entrySymbol = "kobble_secrets_entry";

} // namespace kobble::platform::secrets

extern "C" const kobble::platform::secrets::Entry* kobble_secrets_entry();
