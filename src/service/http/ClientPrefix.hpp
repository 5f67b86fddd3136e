#pragma once

#include <string>
#include <string_view>

namespace kobble::service::http {

// How wide a group of addresses counts as one client. One household's network is given an IPv6
// /64 of its own, and one site a /48; an IPv4 address is one household or one shared NAT.
enum class PrefixWidth { network, site };

// The key under which a client address is counted: an IPv4 address (one written as IPv6,
// `::ffff:a.b.c.d`, too) as itself, an IPv6 address by its /64 (`2001:db8:1:2::/64`) or, for
// `site`, its /48. A text that is not an address is its own key.
[[nodiscard]] std::string clientPrefix(std::string_view address, PrefixWidth width = PrefixWidth::network);

} // namespace kobble::service::http
