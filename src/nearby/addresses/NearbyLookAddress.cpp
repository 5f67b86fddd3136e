/*
 * Judges an address by its bytes and, for link-local IPv6, its scope, in a fixed order that
 * decides which reason a refusal carries. verdict runs hardRefusal first, then looks for the
 * address among the interface's own, and only then applies the IPv4 or IPv6 rules, which can
 * therefore count on 4 or 16 bytes. isOnLink puts one address through verdict for one interface
 * after another until one accepts it. Nothing is kept between calls.
 */
#include "nearby/addresses/NearbyLookAddress.hpp"

#include <algorithm>

namespace kobble::nearby::NearbyLookAddress {

namespace {

Verdict refused(Reason reason) {
    return Verdict{reason};
}

bool allZero(std::span<const std::uint8_t> bytes) {
    return std::ranges::all_of(bytes, [](std::uint8_t b) { return b == 0; });
}

// fe80::/10
bool isLinkLocalV6(std::span<const std::uint8_t> raw) {
    return raw.size() == 16 && raw[0] == 0xFE && (raw[1] & 0xC0) == 0x80;
}

// fc00::/7
bool isUniqueLocalV6(std::span<const std::uint8_t> raw) {
    return raw.size() == 16 && (raw[0] & 0xFE) == 0xFC;
}

// Whether one of the interface's IPv6 addresses of the kind `ours` accepts, with at least
// `minimumPrefix` bits of netmask, shares its subnet with the address.
template <class Ours>
bool onSubnetV6(const Bytes& address, const Interface& on, Ours ours, int minimumPrefix) {
    // The interface's address must be of the same kind as the judged one, so a unique-local
    // address never vouches for a global one.
    return std::ranges::any_of(on.addresses, [&](const Assigned& assigned) {
        const std::vector<std::uint8_t>& raw = assigned.address.raw;
        return raw.size() == 16 && !isLinkLocalV6(raw) && ours(raw) && assigned.prefix >= minimumPrefix &&
               sameSubnet(raw, address.raw, assigned.prefix);
    });
}

Verdict verdictV4(const Bytes& address, const Interface& on) {
    if (!isPrivateV4(address.raw)) return refused(Reason::notPrivate);
    const bool onSubnet = std::ranges::any_of(on.addresses, [&](const Assigned& assigned) {
        return assigned.address.isV4() && sameSubnet(assigned.address.raw, address.raw, assigned.prefix);
    });
    return onSubnet ? Verdict{} : refused(Reason::otherSubnet);
}

Verdict verdictV6(const Bytes& address, const Interface& on) {
    // A link-local address names its link by its scope alone; there is no subnet to test.
    if (isLinkLocalV6(address.raw))
        return !address.scope || *address.scope == on.name ? Verdict{} : refused(Reason::otherInterface);
    if (isUniqueLocalV6(address.raw))
        return onSubnetV6(address, on, isUniqueLocalV6, 1) ? Verdict{} : refused(Reason::otherSubnet);
    // A global address is ours only inside a subnet no wider than a /48 of one of ours.
    if (isGlobalV6(address.raw) && onSubnetV6(address, on, isGlobalV6, 48)) return {};
    // Global addresses outside our subnets end here too, so they are reported as notPrivate and
    // not as otherSubnet.
    return refused(Reason::notPrivate);
}

} // namespace

std::optional<Reason> hardRefusal(const Bytes& address) {
    const std::span<const std::uint8_t> raw = address.raw;
    if (address.isV4()) {
        if (raw[0] == 0) return Reason::unspecified;
        if (raw[0] == 127) return Reason::loopback;
        if (raw[0] >= 224) return Reason::multicast;
        return std::nullopt;
    }
    if (!address.isV6()) return Reason::notAnAddress;
    // The order counts: :: and ::1 also begin with twelve zero bytes, and the last test would
    // report them as mapped. That test takes in both ::ffff:a.b.c.d and ::a.b.c.d.
    if (allZero(raw)) return Reason::unspecified;
    if (allZero(raw.first(15)) && raw[15] == 1) return Reason::loopback;
    if (raw[0] == 0xFF) return Reason::multicast;
    if (unmapped(raw) || allZero(raw.first(12))) return Reason::mapped;
    return std::nullopt;
}

std::optional<std::array<std::uint8_t, 4>> unmapped(std::span<const std::uint8_t> raw) {
    // The size is tested first because the slices and indexes after it need 16 bytes; a plain IPv4
    // address gives none here.
    if (raw.size() != 16 || !allZero(raw.first(10)) || raw[10] != 0xFF || raw[11] != 0xFF)
        return std::nullopt;
    return std::array<std::uint8_t, 4>{raw[12], raw[13], raw[14], raw[15]};
}

bool isPrivateV4(std::span<const std::uint8_t> raw) {
    if (raw.size() != 4) return false;
    return raw[0] == 10 || (raw[0] == 172 && raw[1] >= 16 && raw[1] <= 31) ||
           (raw[0] == 192 && raw[1] == 168) || (raw[0] == 169 && raw[1] == 254);
}

bool isGlobalV6(std::span<const std::uint8_t> raw) {
    // The leading bits 001 of 2000::/3 leave 0x20 to 0x3F for the first byte.
    if (raw.size() != 16 || raw[0] < 0x20 || raw[0] > 0x3F) return false;
    const bool sixToFour = raw[0] == 0x20 && raw[1] == 0x02;
    const bool teredo = raw[0] == 0x20 && raw[1] == 0x01 && raw[2] == 0 && raw[3] == 0;
    return !sixToFour && !teredo;
}

bool sameSubnet(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b, int prefix) {
    if (a.size() != b.size() || prefix <= 0 || static_cast<std::size_t>(prefix) > 8 * a.size()) return false;
    const auto whole = static_cast<std::size_t>(prefix / 8);
    if (!std::ranges::equal(a.first(whole), b.first(whole))) return false;
    const int rest = prefix % 8;
    if (rest == 0) return true;
    const auto mask = static_cast<std::uint8_t>(0xFF << (8 - rest));
    return (a[whole] & mask) == (b[whole] & mask);
}

Verdict verdict(const Bytes& address, const Interface* on) {
    if (const std::optional<Reason> reason = hardRefusal(address)) return refused(*reason);
    if (!on) return refused(Reason::unknownInterface);
    // Only the bytes are compared, not the scope. This must come before the subnet rules, since
    // our own address lies in its own subnet and would pass them.
    const bool own = std::ranges::any_of(
        on->addresses, [&](const Assigned& assigned) { return assigned.address.raw == address.raw; });
    if (own) return refused(Reason::ownAddress);
    return address.isV4() ? verdictV4(address, *on) : verdictV6(address, *on);
}

bool isOnLink(const Bytes& address, std::span<const Interface> interfaces) {
    const std::optional<std::array<std::uint8_t, 4>> inside = unmapped(address.raw);
    const Bytes judged = inside ? Bytes{{inside->begin(), inside->end()}, std::nullopt} : address;
    return std::ranges::any_of(interfaces, [&](const Interface& on) { return verdict(judged, &on).ok(); });
}

} // namespace kobble::nearby::NearbyLookAddress
