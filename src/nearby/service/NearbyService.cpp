#include "nearby/service/NearbyService.hpp"

#include "core/crypto/Random.hpp"

#include <algorithm>
#include <array>

namespace kobble::nearby {

namespace {

std::optional<std::string> randomInstance() {
    std::array<std::uint8_t, 4> bytes{};
    if (!core::crypto::randomBytes(bytes)) return std::nullopt;
    static constexpr std::string_view digits = "0123456789abcdef";
    std::string name;
    for (const std::uint8_t byte : bytes) {
        name.push_back(digits[byte >> 4]);
        name.push_back(digits[byte & 0x0f]);
    }
    return name;
}

} // namespace

std::shared_ptr<NearbyService> NearbyService::make(const core::ed25519::KeyPair& identity, NearbyMessage me,
                                                   NearbyPlatform platform) {
    auto instance = randomInstance();
    if (!instance) return nullptr;
    return std::shared_ptr<NearbyService>(
        new NearbyService(identity, std::move(me), std::move(platform), std::move(*instance)));
}

NearbyService::NearbyService(const core::ed25519::KeyPair& identity, NearbyMessage me, NearbyPlatform platform,
                             std::string instance)
    : identity_(identity), me_(std::move(me)), platform_(std::move(platform)), instance_(std::move(instance)) {}

NearbyService::~NearbyService() {
    // The platform's parts outlive the service; they must stop calling it.
    if (!running_) return;
    platform_.browser->stop();
    platform_.publisher->withdraw();
    platform_.transport->stopListening();
}

std::expected<void, NearbyStartError> NearbyService::start() {
    if (running_) return {};
    const std::weak_ptr<NearbyService> weak = weak_from_this();
    auto port = platform_.transport->listen(
        [weak](NearbyIncoming incoming) {
            if (const auto self = weak.lock()) self->accept(std::move(incoming));
        },
        [weak] {
            if (const auto self = weak.lock()) self->stop();
        });
    if (!port) return std::unexpected(port.error());
    port_ = *port;
    auto browsing = platform_.browser->start([weak](const std::vector<NearbyBrowseResult>& results) {
        const auto self = weak.lock();
        if (!self) return;
        self->results_.assign(results.begin(),
                              results.begin() + std::ptrdiff_t(std::min(results.size(), NearbyBrowser::maxResults)));
        self->found();
    });
    if (!browsing) {
        platform_.transport->stopListening();
        return std::unexpected(browsing.error());
    }
    running_ = true;
    ++runNumber_;
    if (auto published = advertise(); !published) {
        running_ = false;
        platform_.browser->stop();
        platform_.transport->stopListening();
        return published;
    }
    scheduleTick();
    return {};
}

void NearbyService::stop() {
    const auto held = shared_from_this();
    if (!running_) return;
    running_ = false;
    ++runNumber_;
    platform_.browser->stop();
    platform_.publisher->withdraw();
    platform_.transport->stopListening();
    probes_.clear();
    probing_.clear();
    results_.clear();
    closeWhere([](const NearbySession&) { return true; });
    sessions_.clear();
    dialed_.clear();
    attempts_.clear();
    publishPeers();
}

void NearbyService::scheduleTick() {
    platform_.clock->after(tickInterval, [weak = weak_from_this(), run = runNumber_] {
        const auto self = weak.lock();
        if (!self || !self->running_ || self->runNumber_ != run) return;
        self->tick();
        if (self->running_ && self->runNumber_ == run) self->scheduleTick();
    });
}

void NearbyService::tick() {
    const core::Date at = now();
    if (room_ && room_->until <= at) {
        leaveRoom();
        if (const auto told = listener_) told->roomEnded();
    }
    receiveBudgets_.prune(at);
    forgetQuietHosts(at);
    // A daemon that stopped answering keeps the last advert; the next tick tries again.
    (void)advertise();
    closeWhere([at](const NearbySession& session) {
        return at.since(session.lastActivity()) > NearbySession::idleTimeout;
    });
    found();
}

std::size_t NearbyService::handshakes() const {
    return std::size_t(std::ranges::count_if(sessions_, [](const auto& session) { return !session->isOpen(); }));
}

void NearbyService::closeWhere(const std::function<bool(const NearbySession&)>& leaves) {
    const Sessions snapshot = sessions_;
    for (const auto& session : snapshot)
        if (leaves(*session)) session->close(std::nullopt, true);
}

void NearbyService::setFriends(std::map<Bytes, std::string> friends) {
    const auto held = shared_from_this();
    friendKeys_.clear();
    friendLinks_.clear();
    for (const auto& [key, name] : friends) {
        if (key.size() != 32) continue;
        friendKeys_.emplace(key, name);
        core::ed25519::PublicKey peer{};
        std::ranges::copy(key, peer.begin());
        if (auto link = NearbyPairing::link(identity_.privateKey, peer)) friendLinks_.emplace(key, *link);
    }
    friendTokens_.clear();
    tokensWindow_.reset();
    closeWhere([this](const NearbySession& session) {
        return session.context() && session.context()->isFriends() && session.peerKey() &&
               !friendKeys_.contains(idOf(*session.peerKey()));
    });
    publishPeers();
}

void NearbyService::block(Bytes key) {
    const auto held = shared_from_this();
    blocked_.insert(key);
    closeWhere([&key](const NearbySession& session) {
        return session.peerKey() && idOf(*session.peerKey()) == key;
    });
    publishPeers();
}

void NearbyService::setBlocked(std::set<Bytes> keys) {
    const auto held = shared_from_this();
    blocked_ = std::move(keys);
    closeWhere([this](const NearbySession& session) {
        return session.peerKey() && blocked_.contains(idOf(*session.peerKey()));
    });
    publishPeers();
}

std::optional<NearbyService::Peer> NearbyService::peer(const NearbySession& session) const {
    if (!session.isOpen() || !session.peerKey() || !session.peerName() || !session.peerPet()) return std::nullopt;
    Bytes id = idOf(*session.peerKey());
    const bool isFriend = friendKeys_.contains(id);
    return Peer{.id = std::move(id), .name = *session.peerName(), .pet = *session.peerPet(), .isFriend = isFriend};
}

void NearbyService::publishPeers() {
    const std::set<Bytes> roomFriends = friendsInRoom();
    std::map<Bytes, Peer> byKey;
    for (const auto& session : sessions_) {
        auto met = peer(*session);
        if (!met || blocked_.contains(met->id)) continue;
        const bool metInRoom = session->context() && session->context()->roomKey();
        met->inRoom = metInRoom || roomFriends.contains(met->id);
        const auto known = byKey.find(met->id);
        if (known != byKey.end()) {
            // A friend met in the room too stays one peer, in the room.
            known->second.inRoom = known->second.inRoom || met->inRoom;
            if (!met->isFriend) continue;
            met->inRoom = known->second.inRoom;
        }
        byKey.insert_or_assign(met->id, std::move(*met));
    }
    std::vector<Peer> list;
    for (auto& [key, met] : byKey)
        list.push_back(std::move(met));
    std::ranges::stable_sort(list, [](const Peer& a, const Peer& b) {
        if (a.isFriend != b.isFriend) return a.isFriend;
        return a.name < b.name;
    });
    if (list == peers_) return;
    peers_ = std::move(list);
    if (const auto told = listener_) told->peersChanged(peers_);
}

} // namespace kobble::nearby
