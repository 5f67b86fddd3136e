#pragma once

#include "nearby/addresses/NearbyLookAddress.hpp"
#include "nearby/service/NearbyBrowser.hpp"
#include "nearby/service/NearbyInterfaces.hpp"

#include <optional>
#include <span>
#include <string_view>

// Which computer dials, over which interface and from which of its addresses. Pure.
namespace kobble::nearby::NearbyDialChoice {

// Of two computers that see each other only the one with the lower instance name dials, so they
// never open two connections at once; the other waits for it.
inline bool dials(std::string_view own, std::string_view other) {
    return own < other;
}

// The interface a browse result was seen on when it is wired or Wi-Fi; none for any other kind
// and for an index the list does not hold.
const NearbyInterface* interfaceOf(const NearbyBrowseResult& result, std::span<const NearbyInterface> interfaces);

// The interface's own address to dial `target` from: for an IPv6 link-local target the
// interface's first link-local address, else its first address of the same family on the
// target's subnet. None when it has no such address.
std::optional<NearbyLookAddress::Bytes> sourceFor(const NearbyLookAddress::Bytes& target,
                                                  const NearbyLookAddress::Interface& on);

} // namespace kobble::nearby::NearbyDialChoice
