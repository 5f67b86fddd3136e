#pragma once

#include "core/text/Base64.hpp"
#include "core/time/Date.hpp"
#include "nearby/messages/NearbyPet.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::nearby {

// One blocked stranger.
struct NearbyLookBlock {
    // Their weekly look key (32 raw bytes).
    core::Bytes key;
    // The hint of the nickname and look they had when blocked; empty when they had no nickname.
    std::string hint;
    // When the block was made or last renewed.
    core::Date at;

    bool operator==(const NearbyLookBlock&) const = default;
};

// The user's blocked strangers, oldest first: at most `blockMax`, none older than `blockKeep`.
// Matched by weekly key, and by the hint of a nickname and look so that a stranger who comes back
// under a new weekly key with the same name and pet stays blocked.
class NearbyLookBlocklist {
public:
    NearbyLookBlocklist() = default;
    explicit NearbyLookBlocklist(std::vector<NearbyLookBlock> entries) : entries_(std::move(entries)) {}

    // The folded name, "|", the look's kind id, "|", its coat id.
    static std::string hint(std::string_view name, const NearbyLook& look);

    const std::vector<NearbyLookBlock>& entries() const { return entries_; }
    bool isBlocked(std::span<const std::uint8_t> key) const;
    // Entries with an empty hint never match a name.
    bool isBlocked(std::string_view name, const NearbyLook& look) const;
    // Blocks the key afresh: any earlier entry for it goes and the new one ends the list; then
    // prunes at `now`.
    void add(std::span<const std::uint8_t> key, const std::optional<std::string>& name, const NearbyLook& look,
             core::Date now);
    // Drops the entries more than `blockKeep` old (one exactly that old stays), then the oldest
    // until `blockMax` remain.
    void prune(core::Date now);

    bool operator==(const NearbyLookBlocklist&) const = default;

private:
    std::vector<NearbyLookBlock> entries_;
};

} // namespace kobble::nearby
