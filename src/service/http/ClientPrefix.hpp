#pragma once

#include <string>
#include <string_view>

namespace kobble::service::http {

// The key a client's address is counted under. An IPv4 address is its own key, written as an
// IPv6 address mapped from it or not. An IPv6 address is the network of its first `ipv6Bits`
// bits (0 to 128), "2001:db8:1:2::/64": one subscriber holds a whole /64 or more, and changes
// address inside it at will. Text that is not an address is its own key.
[[nodiscard]] std::string clientPrefix(std::string_view address, int ipv6Bits = 64);

} // namespace kobble::service::http
