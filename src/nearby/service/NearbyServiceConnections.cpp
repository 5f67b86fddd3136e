#include "nearby/service/NearbyDialChoice.hpp"
#include "nearby/service/NearbyService.hpp"

#include <algorithm>

namespace kobble::nearby {

void NearbyService::accept(NearbyIncoming incoming) {
    const std::string from = host(incoming.remote);
    if (!admitted(from, now()) || !running_ || !isLocal(incoming.remote) || !roomForSessions()) {
        // Turned away without a word: the channel closes as it goes.
        incoming.channel->close();
        return;
    }
    open(std::move(incoming.channel), NearbySession::Role::responder());
}

bool NearbyService::admitted(const std::string& from, core::Date at) {
    auto known = attempts_.find(from);
    if (known == attempts_.end()) {
        if (attempts_.size() >= trackedHosts) forgetQuietHosts(at);
        if (attempts_.size() >= trackedHosts) return false;
        known = attempts_.emplace(from, std::vector<core::Date>{}).first;
    }
    // Refused attempts count too, so a host that keeps trying stays refused.
    auto& times = known->second;
    std::erase_if(times, [at](core::Date time) { return at.since(time) > attemptWindow; });
    times.push_back(at);
    // Never more kept than decide the answer.
    if (times.size() > attemptsPerHost + 1) times.erase(times.begin());
    return times.size() <= attemptsPerHost;
}

void NearbyService::forgetQuietHosts(core::Date at) {
    std::erase_if(attempts_, [at](const auto& entry) {
        return entry.second.empty() || at.since(entry.second.back()) > attemptWindow;
    });
}

void NearbyService::probe(const NearbyBrowseResult& result, const std::string& instance, NearbyContext context,
                          std::optional<NearbyPairing::Link> link) {
    const std::vector<NearbyInterface> interfaces = platform_.interfaces->list();
    const NearbyInterface* over = NearbyDialChoice::interfaceOf(result, interfaces);
    if (!over) return;
    const int id = ++probeCounter_;
    auto resolving = platform_.resolver->resolve(
        result, [weak = weak_from_this(), id](std::optional<NearbyResolved> target) {
            if (const auto self = weak.lock()) self->resolved(id, std::move(target));
        });
    probes_.emplace(id, Probe{.instance = instance,
                              .interfaceName = over->interface.name,
                              .context = std::move(context),
                              .link = std::move(link),
                              .resolving = std::move(resolving)});
    probing_.insert(instance);
    platform_.clock->after(resolveLimit, [weak = weak_from_this(), id] {
        if (const auto self = weak.lock()) self->endProbe(id);
    });
}

void NearbyService::endProbe(int id) {
    if (const auto ended = probes_.extract(id)) probing_.erase(ended.mapped().instance);
}

void NearbyService::resolved(int id, std::optional<NearbyResolved> target) {
    // Held until the dial is done; the resolver allows its handle to go inside this call.
    const auto ended = probes_.extract(id);
    if (!ended) return;
    probing_.erase(ended.mapped().instance);
    if (target) dial(ended.mapped(), *target);
}

void NearbyService::dial(const Probe& probe, const NearbyResolved& target) {
    if (!running_) return;
    const std::vector<NearbyInterface> interfaces = platform_.interfaces->list();
    const auto over = std::ranges::find(interfaces, probe.interfaceName,
                                        [](const NearbyInterface& entry) { return entry.interface.name; });
    const NearbyLookAddress::Interface* on = over == interfaces.end() ? nullptr : &over->interface;
    if (!NearbyLookAddress::verdict(target.address, on).ok() || !roomForSessions()) return;
    const auto source = NearbyDialChoice::sourceFor(target.address, *on);
    if (!source) return;
    auto channel = platform_.transport->dial(target.address, target.port, *source);
    if (!channel) return;
    const auto session = open(std::move(channel), NearbySession::Role::initiator(probe.context, probe.link));
    // A session that closed at once has left the table already.
    if (std::ranges::find(sessions_, session) != sessions_.end()) dialed_[probe.instance] = session.get();
}

std::shared_ptr<NearbySession> NearbyService::open(std::unique_ptr<NearbyChannel> channel, NearbySession::Role role) {
    const std::shared_ptr<NearbySessionOwner> owner(shared_from_this(), this);
    auto session = NearbySession::make(std::move(channel), identity_, std::move(role), owner, me_, platform_.clock);
    sessions_.push_back(session);
    session->start();
    return session;
}

std::optional<SymmetricKey> NearbyService::roomKey() const {
    if (!roomLive(now())) return std::nullopt;
    return room_->key;
}

std::vector<NearbyPairing::Link> NearbyService::friends() const {
    std::vector<NearbyPairing::Link> links;
    for (const auto& [key, link] : friendLinks_)
        if (!blocked_.contains(key)) links.push_back(link);
    return links;
}

bool NearbyService::allowed(const core::ed25519::PublicKey& key, const NearbyContext& context) const {
    if (key == identity_.publicKey) return false;
    const Bytes raw = idOf(key);
    if (blocked_.contains(raw)) return false;
    if (context.roomKey()) return roomLive(now());
    if (context.isFriends()) return friendKeys_.contains(raw);
    return false;
}

std::optional<bool> NearbyService::allowReceive(std::span<const std::uint8_t> key) {
    return receiveBudgets_.allow(key, now());
}

void NearbyService::received(NearbySession& from, const NearbyMessage& message) {
    const auto held = shared_from_this();
    const auto peer = this->peer(from);
    if (!peer) return;
    if (const auto told = listener_) told->received(*peer, message);
}

void NearbyService::opened(NearbySession& session) {
    if (session.peerKey()) {
        // For one peer and one context the newest session stays.
        closeWhere([&session](const NearbySession& other) {
            return &other != &session && other.peerKey() == session.peerKey() && other.context() == session.context();
        });
    }
    publishPeers();
}

void NearbyService::closed(NearbySession& session) {
    std::erase_if(sessions_, [&session](const auto& held) { return held.get() == &session; });
    std::erase_if(dialed_, [&session](const auto& entry) { return entry.second == &session; });
    publishPeers();
}

std::shared_ptr<NearbySession> NearbyService::sessionFor(const Bytes& to) const {
    std::shared_ptr<NearbySession> chosen;
    for (const auto& session : sessions_) {
        if (!session->isOpen() || !session->peerKey() || idOf(*session->peerKey()) != to) continue;
        if (session->context() && session->context()->isFriends()) return session;
        if (!chosen) chosen = session;
    }
    return chosen;
}

std::expected<void, NearbyError> NearbyService::send(const NearbyMessage& message, const Bytes& to) {
    const auto held = shared_from_this();
    const auto chosen = sessionFor(to);
    if (!chosen) return std::unexpected(NearbyError::closed);
    return chosen->send(message);
}

bool NearbyService::holdsUnsent(const Bytes& to) const {
    const auto chosen = sessionFor(to);
    return chosen && chosen->holdsUnsent();
}

} // namespace kobble::nearby
