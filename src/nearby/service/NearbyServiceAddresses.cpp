#include "nearby/service/NearbyService.hpp"

#include <algorithm>
#include <arpa/inet.h>

namespace kobble::nearby {

namespace {

bool isLocalV4(std::span<const std::uint8_t> raw) {
    // Loopback beside the private and link-local ranges: a peer on this computer is local too.
    return raw[0] == 127 || NearbyLookAddress::isPrivateV4(raw);
}

} // namespace

std::string NearbyService::host(const NearbyLookAddress::Bytes& address) {
    if (!address.isV4() && !address.isV6()) return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (inet_ntop(address.isV4() ? AF_INET : AF_INET6, address.raw.data(), text, sizeof text) == nullptr) return {};
    std::string out(text);
    if (address.isV6() && address.scope) out += "%" + *address.scope;
    return out;
}

bool NearbyService::isLocal(const NearbyLookAddress::Bytes& address) {
    if (address.isV4()) return isLocalV4(address.raw);
    if (!address.isV6()) return false;
    const auto& raw = address.raw;
    const bool loopback = std::all_of(raw.begin(), raw.end() - 1, [](std::uint8_t b) { return b == 0; }) && raw[15] == 1;
    const bool linkLocal = raw[0] == 0xfe && (raw[1] & 0xc0) == 0x80;
    if (loopback || linkLocal) return true;
    if (const auto carried = NearbyLookAddress::unmapped(raw)) return isLocalV4(*carried);
    return raw[0] == 0xfc || raw[0] == 0xfd;
}

} // namespace kobble::nearby
