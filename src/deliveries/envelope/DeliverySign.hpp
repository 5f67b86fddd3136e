#pragma once

#include "core/text/Base64.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace kobble::deliveries {

// Signs a message with the household's Ed25519 identity key: the signature bytes, or none when
// the key cannot sign now.
using DeliverySign = std::function<std::optional<core::Bytes>(std::span<const std::uint8_t> message)>;

} // namespace kobble::deliveries
