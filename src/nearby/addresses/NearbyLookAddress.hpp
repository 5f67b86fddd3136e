#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whether an address belongs to this network. The local-network features talk only to computers
// on the same link: before an address is dialled, or a connection accepted from it, it is judged
// against the interface it came through. Loopback, unspecified, multicast and IPv4-mapped
// addresses, our own addresses, public IPv4 addresses, addresses outside the interface's subnets
// and link-local addresses of another interface are refused; link-local addresses of the
// interface and private or global addresses on one of its own subnets pass. Pure: the interfaces
// are handed in (`InterfaceList`; the platform reads the system's).
namespace kobble::nearby::NearbyLookAddress {

// One IP address.
struct Bytes {
    // Network byte order: 4 bytes for IPv4, 16 for IPv6.
    std::vector<std::uint8_t> raw;
    // The name of the interface an IPv6 address is scoped to ("eth0"); none for IPv4 and for
    // unscoped IPv6.
    std::optional<std::string> scope;

    bool isV4() const { return raw.size() == 4; }
    bool isV6() const { return raw.size() == 16; }

    // The address a host text spells: dotted-decimal IPv4, or IPv6 in any of its text forms with
    // an optional "%" and the interface's name ("fe80::1%eth0"). None for anything else (a host
    // name, a scope on IPv4, an empty scope).
    static std::optional<Bytes> fromText(std::string_view text);

    bool operator==(const Bytes&) const = default;
};

// One address of a local interface.
struct Assigned {
    Bytes address;
    // The one bits of the interface's netmask for that address.
    int prefix = 0;

    bool operator==(const Assigned&) const = default;
};

// One local interface, its addresses in the order the system reported them.
struct Interface {
    std::string name;
    std::vector<Assigned> addresses;

    bool operator==(const Interface&) const = default;
};

enum class Reason {
    notAnAddress,   // neither 4 nor 16 bytes
    loopback,       // 127.0.0.0/8, ::1
    unspecified,    // 0.0.0.0/8, ::
    multicast,      // IPv4 from 224 up (multicast, reserved, broadcast), ff00::/8
    mapped,         // an IPv6 address carrying an IPv4 one
    ownAddress,     // one of the interface's own
    notPrivate,     // public IPv4; IPv6 neither link-local, unique local nor on a global subnet of ours
    otherSubnet,    // private IPv4 or unique-local IPv6 outside every subnet of the interface
    otherInterface, // IPv6 link-local scoped to another interface
    unknownInterface,
    // The look-around service's own refusals, reported beside these.
    turnedAway,
    noConnection,
};

// Ok, or refused for a reason.
struct Verdict {
    std::optional<Reason> refusal;

    bool ok() const { return !refusal; }
    bool operator==(const Verdict&) const = default;
};

// The computer's interfaces with their addresses, read afresh on every call.
using InterfaceList = std::function<std::vector<Interface>()>;

// The refusals that need no interface, in the order they are tried.
std::optional<Reason> hardRefusal(const Bytes& address);
// The IPv4 address inside an IPv4-mapped IPv6 one (::ffff:a.b.c.d); none for anything else.
std::optional<std::array<std::uint8_t, 4>> unmapped(std::span<const std::uint8_t> raw);
// 10/8, 172.16/12, 192.168/16 and 169.254/16.
bool isPrivateV4(std::span<const std::uint8_t> raw);
// 2000::/3 but 6to4 (2002::/16) and Teredo (2001::/32).
bool isGlobalV6(std::span<const std::uint8_t> raw);
// Whether the first `prefix` bits are equal; false for arrays of different lengths and for a prefix
// of 0, below, or past the arrays' bits.
bool sameSubnet(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b, int prefix);

// The address judged as reached through `on`; refused `unknownInterface` without one.
Verdict verdict(const Bytes& address, const Interface* on);
// Whether the address passes on any of the interfaces; an IPv4-mapped address is judged as the
// IPv4 address it carries.
bool isOnLink(const Bytes& address, std::span<const Interface> interfaces);

} // namespace kobble::nearby::NearbyLookAddress
