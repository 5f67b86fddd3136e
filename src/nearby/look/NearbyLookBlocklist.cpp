#include "nearby/look/NearbyLookBlocklist.hpp"

#include "nearby/look/NearbyLookLimits.hpp"
#include "nearby/text/NearbyText.hpp"

#include <algorithm>

namespace kobble::nearby {

std::string NearbyLookBlocklist::hint(std::string_view name, const NearbyLook& look) {
    return NearbyText::fold(name) + "|" + look.kind + "|" + look.coat;
}

bool NearbyLookBlocklist::isBlocked(std::span<const std::uint8_t> key) const {
    return std::ranges::any_of(entries_, [key](const NearbyLookBlock& entry) {
        return std::ranges::equal(entry.key, key);
    });
}

bool NearbyLookBlocklist::isBlocked(std::string_view name, const NearbyLook& look) const {
    const std::string wanted = hint(name, look);
    return std::ranges::any_of(entries_, [&](const NearbyLookBlock& entry) {
        return !entry.hint.empty() && entry.hint == wanted;
    });
}

void NearbyLookBlocklist::add(std::span<const std::uint8_t> key, const std::optional<std::string>& name,
                              const NearbyLook& look, core::Date now) {
    // Copied first: the key may be an entry's own, which the erase frees.
    core::Bytes owned(key.begin(), key.end());
    std::erase_if(entries_, [&owned](const NearbyLookBlock& entry) { return entry.key == owned; });
    entries_.push_back({std::move(owned), name ? hint(*name, look) : std::string(), now});
    prune(now);
}

void NearbyLookBlocklist::prune(core::Date now) {
    std::erase_if(entries_, [now](const NearbyLookBlock& entry) {
        return now.since(entry.at) > NearbyLookLimits::blockKeep;
    });
    if (entries_.size() > NearbyLookLimits::blockMax)
        entries_.erase(entries_.begin(), entries_.end() - NearbyLookLimits::blockMax);
}

} // namespace kobble::nearby
