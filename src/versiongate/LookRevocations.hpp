#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "versiongate/SignedDocument.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::versiongate {

// The look-around keys the service has withdrawn before their passes expire.
struct LookRevocations {
    static constexpr DocumentKind kind{protocol::kLookRevocations, "versionGate.lookRevoked"};
    static constexpr std::size_t maxKeys = 200;

    std::vector<std::string> keys;  // each the standard base64 of a 32-byte key
    std::optional<double> issued{}; // only ordered against other lists: larger is newer

    // Whether the list names this key. Entries are compared as the bytes they stand for, so a
    // list that writes a key otherwise than our encoder would still revokes it.
    bool contains(std::span<const std::uint8_t> key) const;

    // At most `maxKeys` entries, each a 32-byte key.
    bool accepted() const;

    bool operator==(const LookRevocations&) const = default;
    template <class Self = LookRevocations>
    static constexpr auto fields() {
        return core::fields(core::field("keys", &Self::keys), core::field("issued", &Self::issued));
    }
};

} // namespace kobble::versiongate

KOBBLE_CODEC(kobble::versiongate::LookRevocations);
