#pragma once

#include "core/text/Base64.hpp"

#include <nlohmann/json_fwd.hpp>
#include <span>

namespace kobble::friends {

// Raw key bytes of the delivery key state, kept there as standard base64 text with padding. Their
// length is not checked where they are read: a key of the wrong length fails where it is used.
struct KeyBytes {
    core::Bytes bytes;

    std::span<const std::uint8_t> span() const { return bytes; }
    bool operator==(const KeyBytes&) const = default;
};

} // namespace kobble::friends

namespace kobble::core {

template <class T>
struct JsonCodec;

// Decoding fails for anything but a string of strict base64.
template <>
struct JsonCodec<friends::KeyBytes> {
    static nlohmann::json encode(const friends::KeyBytes& key);
    static friends::KeyBytes decode(const nlohmann::json& j);
};

} // namespace kobble::core
