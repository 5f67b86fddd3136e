#include "app/nearby/ServiceLan.hpp"

#include "nearby/service/NearbyService.hpp"

namespace kobble::app {

namespace {

using nearby::NearbyService;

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

class ServiceLan final : public NearbyLan {
public:
    explicit ServiceLan(std::shared_ptr<NearbyService> service) : service_(std::move(service)) {
        service_->onPeersChanged = [this](const std::vector<NearbyService::Peer>& peers) {
            std::vector<NearbyPeer> shown;
            shown.reserve(peers.size());
            for (const auto& peer : peers)
                shown.push_back(peerOf(peer));
            if (onPeersChanged) onPeersChanged(shown);
        };
        service_->onMessage = [this](const NearbyService::Peer& peer, const nearby::NearbyMessage& message) {
            if (onMessage) onMessage(peerOf(peer), message);
        };
        service_->onRoomJoined = [this](const std::expected<std::string, nearby::NearbyError>& room) {
            if (onRoomJoined) onRoomJoined(room ? std::optional(*room) : std::nullopt);
        };
        service_->onRoomEnded = [this] {
            if (onRoomEnded) onRoomEnded();
        };
    }
    // The service may outlive this run in a callback under way: it must not call back into it.
    ~ServiceLan() override {
        service_->onPeersChanged = nullptr;
        service_->onMessage = nullptr;
        service_->onRoomJoined = nullptr;
        service_->onRoomEnded = nullptr;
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
        return std::unexpected(sent.error() == nearby::NearbyError::rateLimited ? SendError::rateLimited
                                                                                : SendError::unreachable);
    }
    bool holdsUnsent(const std::string& key) const override { return service_->holdsUnsent(bytesOf(key)); }

private:
    std::shared_ptr<NearbyService> service_;
};

} // namespace

NearbyLanMaker serviceLan(std::function<nearby::NearbyPlatform()> platform) {
    return [platform = std::move(platform)](const core::ed25519::KeyPair& identity,
                                            nearby::NearbyMessage hello) -> std::unique_ptr<NearbyLan> {
        auto service = NearbyService::make(identity, std::move(hello), platform());
        if (!service) return nullptr;
        return std::make_unique<ServiceLan>(std::move(service));
    };
}

} // namespace kobble::app
