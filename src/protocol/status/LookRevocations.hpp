#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Record.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::protocol {

// The look-around keys the service has withdrawn before their passes expire.
struct LookRevocations {
    static constexpr std::size_t maxKeys = 200;

    std::vector<std::string> keys;  // each the standard base64 of a 32-byte key
    std::optional<double> issued{}; // only ordered against other lists: larger is newer

    // Whether the list names this key. Entries are compared as the bytes they stand for, so a
    // list that writes a key otherwise than our encoder would still revokes it.
    bool contains(std::span<const std::uint8_t> key) const;

    // At most `maxKeys` entries, each a 32-byte key: the field past them and how, when one is.
    std::optional<core::DecodeError> fault() const;
    bool accepted() const { return !fault(); }

    bool operator==(const LookRevocations&) const = default;
    template <class Self = LookRevocations>
    static constexpr auto fields() {
        return core::fields(core::field("keys", &Self::keys), core::field("issued", &Self::issued));
    }
};

} // namespace kobble::protocol

KOBBLE_CODEC(kobble::protocol::LookRevocations);
