#include "nearby/service/NearbyDialChoice.hpp"

#include <algorithm>

namespace kobble::nearby::NearbyDialChoice {

namespace {

bool isLinkLocalV6(const NearbyLookAddress::Bytes& address) {
    return address.isV6() && address.raw[0] == 0xfe && (address.raw[1] & 0xc0) == 0x80;
}

} // namespace

const NearbyInterface* interfaceOf(const NearbyBrowseResult& result, std::span<const NearbyInterface> interfaces) {
    const auto found = std::ranges::find(interfaces, result.interfaceIndex, &NearbyInterface::index);
    if (found == interfaces.end()) return nullptr;
    if (found->kind != NearbyInterfaceKind::wired && found->kind != NearbyInterfaceKind::wifi) return nullptr;
    return &*found;
}

std::optional<NearbyLookAddress::Bytes> sourceFor(const NearbyLookAddress::Bytes& target,
                                                  const NearbyLookAddress::Interface& on) {
    const bool linkLocal = isLinkLocalV6(target);
    for (const NearbyLookAddress::Assigned& own : on.addresses) {
        if (own.address.raw.size() != target.raw.size()) continue;
        const bool fits = linkLocal ? isLinkLocalV6(own.address)
                                    : NearbyLookAddress::sameSubnet(own.address.raw, target.raw, own.prefix);
        if (!fits) continue;
        NearbyLookAddress::Bytes source = own.address;
        // A link-local address means nothing without the interface it lives on.
        if (linkLocal) source.scope = on.name;
        return source;
    }
    return std::nullopt;
}

} // namespace kobble::nearby::NearbyDialChoice
