/*
 * Puts the local-network service behind the `NearbyLan` interface. Calls go down through
 * `ServiceLan`, which turns string keys into the service's bytes and its errors into the two the
 * glue knows. What the service tells comes back up through `LanTold`, which turns peers into the
 * model's records before passing them on. The maker at the end joins the two for one run, and
 * dropping the `ServiceLan` cuts the listener off and stops the service.
 */
#include "app/nearby/ServiceLan.hpp"

#include "nearby/service/NearbyService.hpp"

namespace kobble::app {

namespace {

using nearby::NearbyService;

// A byte-for-byte copy, undone by `bytesOf`. The string may hold zero bytes, so treat it as data
// with a length and not as text.
std::string keyOf(const nearby::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}
nearby::Bytes bytesOf(const std::string& key) {
    return {key.begin(), key.end()};
}

NearbyPeer peerOf(const NearbyService::Peer& peer) {
    return {.key = keyOf(peer.id),
            .name = peer.name,
            .pet = {.name = peer.pet.name,
                    .kind = peer.pet.kind,
                    .coat = peer.pet.coat,
                    .outfit = peer.pet.outfit},
            .isFriend = peer.isFriend,
            .inRoom = peer.inRoom};
}

// What the service tells, in the model's records.
class LanTold final : public nearby::NearbyServiceListener {
public:
    explicit LanTold(NearbyLanListener& listener) : listener_(listener) {}

    void peersChanged(const std::vector<NearbyService::Peer>& peers) override {
        // These records last for this call, so a listener that needs them later has to copy them.
        std::vector<NearbyPeer> shown;
        shown.reserve(peers.size());
        for (const auto& peer : peers)
            shown.push_back(peerOf(peer));
        listener_.peersChanged(shown);
    }
    void received(const NearbyService::Peer& from, const nearby::NearbyMessage& message) override {
        listener_.received(peerOf(from), message);
    }
    void roomJoined(const std::expected<std::string, nearby::NearbyError>& room) override {
        // The service's reason for a failure is dropped here; the listener learns just that there
        // is no room.
        listener_.roomJoined(room ? std::optional(*room) : std::nullopt);
    }
    void roomEnded() override { listener_.roomEnded(); }

private:
    // A plain reference, good because the listener outlives the run and the run unhooks this
    // object when it ends.
    NearbyLanListener& listener_;
};

class ServiceLan final : public NearbyLan {
public:
    ServiceLan(std::shared_ptr<NearbyService> service, NearbyLanListener& listener) : service_(std::move(service)) {
        // Hooked up in the constructor, before anyone can call `start`, so that nothing told from
        // the start on is missed.
        service_->listen(std::make_shared<LanTold>(listener));
    }
    // The service may outlive this run in a callback under way: it must not call back into it.
    ~ServiceLan() override {
        // Unhooked before stopping, so that anything `stop` itself sets off no longer reaches the
        // listener.
        service_->listen(nullptr);
        service_->stop();
    }

    bool start() override { return service_->start().has_value(); }
    void stop() override { service_->stop(); }
    void setFriends(const std::map<std::string, std::string>& keys) override {
        std::map<nearby::Bytes, std::string> friends;
        for (const auto& [key, id] : keys)
            friends.emplace(bytesOf(key), id);
        service_->setFriends(std::move(friends));
    }
    void setBlocked(const std::set<std::string>& keys) override {
        std::set<nearby::Bytes> blocked;
        for (const auto& key : keys)
            blocked.insert(bytesOf(key));
        service_->setBlocked(std::move(blocked));
    }
    void block(const std::string& key) override { service_->block(bytesOf(key)); }
    std::optional<std::string> joinRoom(std::string_view typed) override {
        auto code = service_->joinRoom(typed);
        if (!code) return std::nullopt;
        return std::move(*code);
    }
    void leaveRoom() override { service_->leaveRoom(); }
    std::expected<void, SendError> send(const nearby::NearbyMessage& message,
                                        const std::string& key) override {
        const auto sent = service_->send(message, bytesOf(key));
        if (sent) return {};
        // Rate limiting keeps its own answer, as the sender can wait it out; any other error
        // becomes `unreachable`.
        return std::unexpected(sent.error() == nearby::NearbyError::rateLimited ? SendError::rateLimited
                                                                                : SendError::unreachable);
    }
    bool holdsUnsent(const std::string& key) const override { return service_->holdsUnsent(bytesOf(key)); }

private:
    std::shared_ptr<NearbyService> service_;
};

} // namespace

NearbyLanMaker serviceLan(std::function<nearby::NearbyPlatform()> platform) {
    return [platform = std::move(platform)](const core::ed25519::KeyPair& identity, nearby::NearbyMessage hello,
                                            NearbyLanListener& listener) -> std::unique_ptr<NearbyLan> {
        // `platform` is asked again for each run, and `hello` is handed over whole, as this call
        // owns it.
        auto service = NearbyService::make(identity, std::move(hello), platform());
        // Null tells the caller that no service could be made, as `NearbyLanMaker` promises.
        if (!service) return nullptr;
        return std::make_unique<ServiceLan>(std::move(service), listener);
    };
}

} // namespace kobble::app
