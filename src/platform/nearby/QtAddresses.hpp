#pragma once

#include "nearby/addresses/NearbyLookAddress.hpp"

#include <QHostAddress>

#include <optional>

namespace kobble::platform {

// An address with its IPv6 scope as Qt takes it; none for anything but 4 or 16 bytes.
std::optional<QHostAddress> qtAddress(const nearby::NearbyLookAddress::Bytes& address);
// An address as the LAN service compares it; none for a null address.
std::optional<nearby::NearbyLookAddress::Bytes> bytesOf(const QHostAddress& address);

} // namespace kobble::platform
