#pragma once

#include "core/Ed25519.hpp"
#include "core/time/Date.hpp"
#include "nearby/limits/NearbyReceiveBudgets.hpp"
#include "nearby/messages/NearbyMessage.hpp"
#include "nearby/pairing/NearbyPairing.hpp"
#include "nearby/rooms/NearbyRoom.hpp"
#include "nearby/service/NearbyPlatform.hpp"
#include "nearby/service/NearbyTxtRecord.hpp"
#include "nearby/session/NearbySession.hpp"

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::nearby {

class NearbyServiceListener;

// LAN Mode's hub, one per run: it advertises this computer with tokens only friends and members
// of the same room recognise, browses for the others, decides whom to dial and in which context,
// owns every session and lists the peers met. Main thread only.
//
// Every handler it gives the platform and the clock, and every session it owns, holds it weakly,
// and every call that may run a callback holds it strongly, so it may be released at any time,
// also from inside its own callbacks.
class NearbyService final : public std::enable_shared_from_this<NearbyService>, private NearbySessionOwner {
public:
    // One computer met, as the user sees it.
    struct Peer {
        // The raw identity key.
        Bytes id;
        std::string name;
        NearbyPet pet;
        bool isFriend = false;
        // In the room this computer is in: met there, or a friend whose advert carries the room.
        bool inRoom = false;

        bool operator==(const Peer&) const = default;
    };

    struct Room {
        // The canonical ten characters.
        std::string code;
        SymmetricKey key;
        core::Date until;
    };

    // Sessions plus probes in flight.
    static constexpr std::size_t maxSessions = 12;
    // Sessions not yet open plus probes in flight.
    static constexpr std::size_t maxHandshakes = 4;
    static constexpr double tickInterval = 30;
    static constexpr double resolveLimit = 4;
    // An incoming host may connect `attemptsPerHost` times within `attemptWindow` seconds.
    static constexpr double attemptWindow = 60;
    static constexpr std::size_t attemptsPerHost = 10;
    // The hosts whose attempts are remembered; past them new hosts are turned away until old ones
    // fall out of the window.
    static constexpr std::size_t trackedHosts = 256;

    // A service under a fresh random instance name; null when the secure random source fails.
    [[nodiscard]] static std::shared_ptr<NearbyService> make(const core::ed25519::KeyPair& identity,
                                                             NearbyMessage me, NearbyPlatform platform);
    NearbyService(const NearbyService&) = delete;
    NearbyService& operator=(const NearbyService&) = delete;
    ~NearbyService();

    // Listens, advertises and browses, and starts the 30-second tick; nothing changes when any of
    // them fails. Does nothing when running.
    [[nodiscard]] std::expected<void, NearbyStartError> start();
    // Closes every session with a goodbye and forgets probes and dials; friends, blocks and the
    // room stay. Does nothing when stopped.
    void stop();

    // Friends' raw identity keys with their names; keys of another size are dropped. Both take
    // their argument by value, so that one read from this service (`friendKeys()`, a peer's id)
    // outlives the changes it causes.
    void setFriends(std::map<Bytes, std::string> friends);
    void block(Bytes key);
    void setBlocked(std::set<Bytes> keys);

    // Checks the typed code at once and gives its canonical form, or `wrongRoom`; the key is then
    // derived on the worker and the room joined when it comes back (`roomJoined`). A second
    // join or a leave meanwhile replaces this one.
    [[nodiscard]] std::expected<std::string, NearbyError> joinRoom(std::string_view code);
    void leaveRoom();

    // Sends through the peer's open session, a friends one first; `closed` when it has none, and
    // whatever the session refuses with (`rateLimited` among them).
    [[nodiscard]] std::expected<void, NearbyError> send(const NearbyMessage& message, const Bytes& to);
    // Whether what went to the peer through that session has not all reached it yet; false
    // without a session.
    [[nodiscard]] bool holdsUnsent(const Bytes& to) const;

    // Whom the service tells from now on; it keeps it. None: nothing is told.
    void listen(std::shared_ptr<NearbyServiceListener> listener) { listener_ = std::move(listener); }

    bool running() const { return running_; }
    const std::string& instance() const { return instance_; }
    const std::optional<Room>& room() const { return room_; }
    const std::vector<Peer>& peers() const { return peers_; }
    const std::map<Bytes, std::string>& friendKeys() const { return friendKeys_; }
    const std::set<Bytes>& blocked() const { return blocked_; }
    std::size_t sessionCount() const { return sessions_.size(); }
    std::size_t probeCount() const { return probes_.size(); }

    // The text of an address, as the attempts per host are counted by: dotted decimal, or IPv6
    // in its short form with "%" and the scope when it has one.
    static std::string host(const NearbyLookAddress::Bytes& address);
    // Private, loopback and link-local addresses, IPv4-mapped ones judged as their IPv4 address.
    static bool isLocal(const NearbyLookAddress::Bytes& address);

private:
    struct Probe {
        std::string instance;
        std::string interfaceName;
        NearbyContext context;
        std::optional<NearbyPairing::Link> link;
        std::unique_ptr<NearbyResolving> resolving;
    };
    using Sessions = std::vector<std::shared_ptr<NearbySession>>;

    NearbyService(const core::ed25519::KeyPair& identity, NearbyMessage me, NearbyPlatform platform,
                  std::string instance);

    static Bytes idOf(const core::ed25519::PublicKey& key) { return {key.begin(), key.end()}; }
    core::Date now() const { return platform_.clock->now(); }
    bool roomLive(core::Date at) const { return room_ && room_->until > at; }
    std::size_t handshakes() const;
    void scheduleTick();
    void tick();
    void enterRoom(std::string code, SymmetricKey key);
    void publishPeers();
    std::optional<Peer> peer(const NearbySession& session) const;
    // The open session a send to the peer goes through, a friends one first.
    std::shared_ptr<NearbySession> sessionFor(const Bytes& to) const;
    // Closes with a goodbye every session `leaves` picks, on a snapshot: closing edits the table.
    void closeWhere(const std::function<bool(const NearbySession&)>& leaves);

    // NearbyServiceAdverts.cpp
    // Publishes the current advert; the publisher's error when it cannot.
    std::expected<void, NearbyStartError> advertise();
    void found();
    const std::map<NearbyRoom::Token, Bytes>& currentFriendTokens();
    // The friends whose adverts carry the room's token: in the room, though met as friends.
    std::set<Bytes> friendsInRoom();
    std::optional<std::pair<NearbyContext, std::optional<NearbyPairing::Link>>>
    contextOf(const NearbyTxtRecord& record, const std::set<NearbyRoom::Token>& roomTokens);

    // NearbyServiceConnections.cpp
    void accept(NearbyIncoming incoming);
    bool admitted(const std::string& host, core::Date at);
    void forgetQuietHosts(core::Date at);
    void probe(const NearbyBrowseResult& result, const std::string& instance, NearbyContext context,
               std::optional<NearbyPairing::Link> link);
    void resolved(int id, std::optional<NearbyResolved> target);
    void endProbe(int id);
    void dial(const Probe& probe, const NearbyResolved& target);
    std::shared_ptr<NearbySession> open(std::unique_ptr<NearbyChannel> channel, NearbySession::Role role);
    // What its sessions ask and tell it: the current room, friends and blocks, the peers' shared
    // allowances, and their opening, messages and end.
    std::optional<SymmetricKey> roomKey() const override;
    std::vector<NearbyPairing::Link> friends() const override;
    bool allowed(const core::ed25519::PublicKey& key, const NearbyContext& context) const override;
    std::optional<Bytes> vetLook(const core::ed25519::PublicKey&, const NearbyLookCredential&) override {
        return std::nullopt;
    }
    std::optional<bool> allowReceive(std::span<const std::uint8_t> key) override;
    void opened(NearbySession& session) override;
    void received(NearbySession& session, const NearbyMessage& message) override;
    void closed(NearbySession& session) override;
    bool roomForSessions() const { return sessions_.size() < maxSessions && handshakes() < maxHandshakes; }

    core::ed25519::KeyPair identity_;
    NearbyMessage me_;
    NearbyPlatform platform_;
    std::shared_ptr<NearbyServiceListener> listener_;
    std::string instance_;
    bool running_ = false;
    std::uint16_t port_ = 0;
    // Ticks and joins of an earlier run or request find a newer number and do nothing.
    std::uint64_t runNumber_ = 0;
    std::uint64_t joinNumber_ = 0;

    std::map<Bytes, std::string> friendKeys_;
    std::map<Bytes, NearbyPairing::Link> friendLinks_;
    std::set<Bytes> blocked_;
    std::optional<Room> room_;
    std::map<NearbyRoom::Token, Bytes> friendTokens_;
    std::optional<std::uint64_t> tokensWindow_;

    std::vector<NearbyBrowseResult> results_;
    Sessions sessions_;
    std::map<std::string, const NearbySession*> dialed_;
    std::map<std::string, std::vector<core::Date>> attempts_;
    std::map<int, Probe> probes_;
    std::set<std::string> probing_;
    int probeCounter_ = 0;
    NearbyReceiveBudgets receiveBudgets_;
    std::vector<Peer> peers_;
};

// What LAN Mode's hub tells its owner, on the main thread; the owner may release the hub from
// inside any of these.
class NearbyServiceListener {
public:
    virtual ~NearbyServiceListener() = default;

    virtual void peersChanged(const std::vector<NearbyService::Peer>& peers) = 0;
    virtual void received(const NearbyService::Peer& from, const NearbyMessage& message) = 0;
    // The room joined by `joinRoom`, by its canonical code; `wrongRoom` when its key could not be
    // made.
    virtual void roomJoined(const std::expected<std::string, NearbyError>& room) = 0;
    // The room's hour is over; it has been left.
    virtual void roomEnded() = 0;
};

} // namespace kobble::nearby
