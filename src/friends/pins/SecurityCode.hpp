#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kobble::friends {

// The code two friends compare, in person or through another channel they trust, to know that
// each holds the other's real identity key: the SHA-256 of a label and both keys in byte order, as
// 16 groups of four lower-case hex digits joined by spaces (79 characters). Both sides compute the
// same code whichever key is their own.
std::string securityCode(std::span<const std::uint8_t> ownIdentity,
                         std::span<const std::uint8_t> friendIdentity);

} // namespace kobble::friends
