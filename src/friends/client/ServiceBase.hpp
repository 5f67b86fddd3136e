#pragma once

#include "core/text/Url.hpp"

namespace kobble::friends {

// Signed requests, names and the live link travel to the friends service only over https; plain
// http is for a service on this machine's loopback address (a developer's or a test's).
[[nodiscard]] bool isUsableServiceBase(const core::Url& base);

// An address of 127.0.0.0/8, the IPv6 loopback address in brackets, or "localhost".
[[nodiscard]] bool isLoopbackHost(std::string_view host);

} // namespace kobble::friends
