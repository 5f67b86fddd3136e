#pragma once

#include "core/text/Base64.hpp"

#include <nlohmann/json_fwd.hpp>

namespace kobble::app {

// Bytes a held item keeps (an image, an icon), stored as padded base64 text.
struct HeldBytes {
    core::Bytes bytes;
    bool operator==(const HeldBytes&) const = default;
};

} // namespace kobble::app

namespace kobble::core {

template <class T>
struct JsonCodec;

template <>
struct JsonCodec<app::HeldBytes> {
    static nlohmann::json encode(const app::HeldBytes& data);
    static app::HeldBytes decode(const nlohmann::json& j);
};

} // namespace kobble::core
