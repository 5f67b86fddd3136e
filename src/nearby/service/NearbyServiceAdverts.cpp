#include "nearby/service/NearbyDialChoice.hpp"
#include "nearby/service/NearbyService.hpp"

namespace kobble::nearby {

std::expected<void, NearbyStartError> NearbyService::advertise() {
    if (!running_) return {};
    const core::Date at = now();
    std::vector<SymmetricKey> pairKeys;
    for (const auto& [key, link] : friendLinks_)
        if (!blocked_.contains(key)) pairKeys.push_back(link.key);
    NearbyTxtRecord record{.instance = instance_, .friends = {}, .room = {}};
    // Without a secure random source there are no decoys, and an advert of real tokens alone
    // would tell how many friends this computer has: the friend advert is left out.
    record.friends = NearbyRoom::friendAdvert(pairKeys, at).value_or(std::string());
    if (roomLive(at)) record.room = NearbyRoom::roomToken(room_->key, at);
    return platform_.publisher->publish(NearbyAdvert{.instance = instance_, .port = port_, .txt = record.entries()});
}

const std::map<NearbyRoom::Token, Bytes>& NearbyService::currentFriendTokens() {
    const core::Date at = now();
    const std::uint64_t window = NearbyRoom::windowAt(at);
    if (tokensWindow_ == window) return friendTokens_;
    tokensWindow_ = window;
    friendTokens_.clear();
    for (const auto& [key, link] : friendLinks_) {
        if (blocked_.contains(key)) continue;
        for (const NearbyRoom::Token& token : NearbyRoom::friendTokens(link.key, at))
            friendTokens_.emplace(token, key);
    }
    return friendTokens_;
}

std::optional<std::pair<NearbyContext, std::optional<NearbyPairing::Link>>>
NearbyService::contextOf(const NearbyTxtRecord& record, const std::set<NearbyRoom::Token>& roomTokens) {
    const auto& friendTokens = currentFriendTokens();
    for (const NearbyRoom::Token& token : NearbyRoom::parseFriendAdvert(record.friends)) {
        const auto known = friendTokens.find(token);
        if (known == friendTokens.end() || blocked_.contains(known->second)) continue;
        const auto link = friendLinks_.find(known->second);
        if (link == friendLinks_.end()) continue;
        return std::pair{NearbyContext::friends(), std::optional(link->second)};
    }
    if (record.room && roomTokens.contains(*record.room) && roomLive(now()))
        return std::pair{NearbyContext::room(room_->key), std::optional<NearbyPairing::Link>()};
    return std::nullopt;
}

std::set<Bytes> NearbyService::friendsInRoom() {
    std::set<Bytes> inRoom;
    const core::Date at = now();
    if (!roomLive(at)) return inRoom;
    const std::set<NearbyRoom::Token> roomTokens = NearbyRoom::roomTokens(room_->key, at);
    const auto& friendTokens = currentFriendTokens();
    for (const NearbyBrowseResult& result : results_) {
        if (!result.txt) continue;
        const auto record = NearbyTxtRecord::read(*result.txt);
        if (!record || record->instance == instance_ || !record->room || !roomTokens.contains(*record->room)) continue;
        for (const NearbyRoom::Token& token : NearbyRoom::parseFriendAdvert(record->friends))
            if (const auto known = friendTokens.find(token); known != friendTokens.end()) inRoom.insert(known->second);
    }
    return inRoom;
}

void NearbyService::found() {
    if (!running_) return;
    const core::Date at = now();
    const std::set<NearbyRoom::Token> roomTokens =
        roomLive(at) ? NearbyRoom::roomTokens(room_->key, at) : std::set<NearbyRoom::Token>{};
    // A probe may end or a session close while this pass runs: it walks its own copy.
    const std::vector<NearbyBrowseResult> results = results_;
    for (const NearbyBrowseResult& result : results) {
        if (!running_) return;
        if (!result.txt) continue;
        const auto record = NearbyTxtRecord::read(*result.txt);
        if (!record || record->instance == instance_) continue;
        if (dialed_.contains(record->instance) || probing_.contains(record->instance)) continue;
        if (!NearbyDialChoice::dials(instance_, record->instance)) continue;
        auto context = contextOf(*record, roomTokens);
        if (!context) continue;
        if (sessions_.size() + probes_.size() >= maxSessions) continue;
        if (handshakes() + probes_.size() >= maxHandshakes) continue;
        probe(result, record->instance, std::move(context->first), std::move(context->second));
    }
    // An advert that changed may have taken a friend into the room or out of it.
    publishPeers();
}

} // namespace kobble::nearby
