#include "friends/pins/IdentityPinning.hpp"

#include "friends/badges/InviteFingerprint.hpp"

#include <optional>

namespace kobble::friends::pinning {
namespace {

constexpr std::size_t kIdentityBytes = 32;

// The 32 key bytes of exactly their standard base64 text, none for any other text.
std::optional<core::Bytes> identityKeyOf(const std::string& text) {
    auto bytes = core::base64Decode(text);
    if (!bytes || bytes->size() != kIdentityBytes || core::base64Encode(*bytes) != text) return std::nullopt;
    return bytes;
}

// Whether the key of `friendship` is the one to trust: pinning it when it is first seen. A key
// the household cannot trust (yet) is taken away, flagged when it contradicts what was expected.
void judge(DeliverySecurityState& state, Friend& friendship) {
    friendship.identityChanged = false;
    if (friendship.status != Friend::Status::accepted || !friendship.publicKey) {
        friendship.publicKey.reset();
        return;
    }
    auto key = identityKeyOf(*friendship.publicKey);
    if (!key) {
        friendship.publicKey.reset();
        return;
    }
    const auto pin = state.pins.find(friendship.id);
    const bool pinned = pin != state.pins.end();
    if (pinned && pin->second.bytes != *key) {
        friendship.publicKey.reset();
        friendship.identityChanged = true;
        return;
    }
    if (!pinned && state.expected) {
        const auto expected = state.expected->find(friendship.id);
        if (expected != state.expected->end() && InviteFingerprint::of(*key) != expected->second) {
            friendship.publicKey.reset();
            friendship.identityChanged = true;
            return;
        }
    }
    if (!pinned && state.pins.size() >= DeliverySecurityState::maxPins) {
        friendship.publicKey.reset();
        return;
    }
    state.pins[friendship.id] = KeyBytes{*std::move(key)};
    if (state.expected) state.expected->erase(friendship.id);
}

} // namespace

std::vector<Friend> pinIdentities(DeliverySecurityState& state, std::vector<Friend> friends) {
    for (Friend& friendship : friends)
        judge(state, friendship);
    return friends;
}

bool expect(DeliverySecurityState& state, const std::string& friendID, std::string_view fingerprint) {
    auto& expected = state.expected ? *state.expected : state.expected.emplace();
    if (expected.size() >= DeliverySecurityState::maxExpectations && !expected.contains(friendID))
        return false;
    expected[friendID] = std::string(fingerprint);
    return true;
}

void forget(DeliverySecurityState& state, const std::string& friendID) {
    state.pins.erase(friendID);
    if (state.expected) state.expected->erase(friendID);
}

} // namespace kobble::friends::pinning
