#pragma once

#include <string_view>

// The outer forms of look passes and credential signatures, as the message reader checks them
// before anything is verified.
namespace kobble::nearby::NearbyLookPass {

// A pass: 1 to 200 base64url characters, one ".", then 86 more.
bool isShaped(std::string_view text);
// A credential signature: exactly 86 base64url characters.
bool isCertSignature(std::string_view text);

} // namespace kobble::nearby::NearbyLookPass
