#pragma once

#include "core/Ed25519.hpp"
#include "core/time/Date.hpp"
#include "nearby/look/NearbyLookBudget.hpp"
#include "nearby/look/NearbyLookGate.hpp"
#include "nearby/look/NearbyLookRoster.hpp"
#include "nearby/look/NearbyLookSchedule.hpp"
#include "nearby/messages/NearbyMessage.hpp"
#include "nearby/service/NearbyPlatform.hpp"
#include "nearby/session/NearbySession.hpp"

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::nearby {

class NearbyLookListener;

// One look-around run, at most ten minutes: it advertises this computer under a short-lived random
// id, finds others doing the same, opens `look` sessions with strangers, admits those whose
// pass-backed credential checks out into the roster and hands on the people met, their waves and
// their invites. Strangers are trusted with nothing: every dial and accept passes the gate, every
// action the budget, and misbehaving keys and hosts are banned for a while. Main thread only.
//
// Its platform is the LAN service's, with a publisher and a browser made for `serviceType`.
// Handlers given to the platform and the clock, and its sessions, hold it weakly; calls that may tell
// its listener hold it strongly, so it may be released from inside what it tells. A new service is
// made for every run.
class NearbyLookService final : public std::enable_shared_from_this<NearbyLookService>, private NearbySessionOwner {
public:
    static constexpr std::string_view serviceType = "_kobble-look._tcp";
    static constexpr double tickInterval = 5;
    static constexpr double probeTimeout = 4;
    // Earlier own advert ids still recognised in browse results.
    static constexpr std::size_t recentIDs = 3;

    struct Event {
        enum class Kind { invite, wave };
        Kind kind = Kind::wave;
        // The friends invite code, for an invite.
        std::string code;

        bool operator==(const Event&) const = default;
    };

    enum class StopReason { user, timeUp, failed };

    // Everything one run shows and checks.
    struct Setup {
        // A signing key made fresh for this run.
        core::ed25519::KeyPair identity;
        // The raw public key of this week's look key.
        Bytes weekly;
        // Certifies `identity` with the weekly key.
        NearbyLookCredential credential;
        // The public key of the service that signs look passes.
        Bytes passKey;
        // The user's nickname, already in its cleaned form.
        std::string nick;
        NearbyLook look;
        NearbyLookBlocklist blocklist;
        // The user's friends, to know them by their proofs and to prove this side to them.
        std::vector<NearbyLookKin::Friend> friends;
    };

    enum class SetupError {
        nickname, // not a valid nickname, or not in its cleaned form
        passKey,  // not 32 bytes
        weekly,   // not 32 bytes
        random,   // the secure random source failed
    };

    [[nodiscard]] static std::expected<std::shared_ptr<NearbyLookService>, SetupError> make(Setup setup,
                                                                                            NearbyPlatform platform);
    NearbyLookService(const NearbyLookService&) = delete;
    NearbyLookService& operator=(const NearbyLookService&) = delete;
    ~NearbyLookService();

    // Names strangers must not pass for (the user's friends', say); once, before `start`.
    void setReservedNames(const std::vector<std::string>& names);
    // Whom the run tells and asks whether a stranger's weekly key is revoked; it keeps it. None:
    // nothing is told and no key is revoked.
    void listen(std::shared_ptr<NearbyLookListener> listener) { listener_ = std::move(listener); }

    // Listens, advertises and browses, and starts the 5-second tick and the end of the run
    // `NearbyLookLimits::lifetime` seconds from now. Nothing changes when the platform refuses.
    // Does nothing when running.
    [[nodiscard]] std::expected<void, NearbyStartError> start();
    // Ends the run: networking torn down, people published empty, then `stopped`. Does nothing
    // when not running.
    void stop(StopReason reason);
    // Pauses or resumes networking while running; the run still ends on time. When networking
    // cannot resume the run stops with `failed`.
    void hide(bool hidden);

    // One message to the admitted stranger with this raw key: `closed` without an open session
    // to them, else what the session refuses with.
    [[nodiscard]] std::expected<void, NearbyError> send(const NearbyMessage& message, const Bytes& to);
    // Blocks the stranger for good (`blocklistChanged`) and closes their sessions; their host
    // stays banned for the rest of the run.
    void block(const NearbyLookPerson& person);

    const std::vector<NearbyLookPerson>& people() const { return roster_.people(); }
    const NearbyLookRoster& roster() const { return roster_; }
    // The running run's start and deadline.
    const std::optional<NearbyLookSchedule>& schedule() const { return schedule_; }
    bool running() const { return running_; }
    bool hidden() const { return hidden_; }
    const std::string& instance() const { return instance_; }
    std::size_t sessionCount() const { return sessions_.size(); }
    std::size_t probeCount() const { return probes_.size(); }

private:
    struct Probe {
        std::string interfaceName;
        bool speaksKin = false;
        std::unique_ptr<NearbyResolving> resolving;
    };
    struct Held {
        std::shared_ptr<NearbySession> session;
        // The remote address as the gate counts it.
        std::string host;
    };

    NearbyLookService(Setup setup, NearbyPlatform platform, std::string instance);

    core::Date now() const { return platform_.clock->now(); }
    int handshakes() const;
    void scheduleTick();
    void tick();
    void rollIDIfDue(core::Date at);
    void publishPeople();
    // Without a goodbye and without telling this service: no failure, strike or ban follows.
    static void closeQuietly(NearbySession& session);
    // What its sessions ask: no room and no friends' links, the strangers not refused in
    // look-around, and their credentials checked; each session keeps its own limit.
    std::optional<SymmetricKey> roomKey() const override { return std::nullopt; }
    std::vector<NearbyPairing::Link> friends() const override { return {}; }
    bool allowed(const core::ed25519::PublicKey& key, const NearbyContext& context) const override;
    std::optional<Bytes> vetLook(const core::ed25519::PublicKey& key, const NearbyLookCredential& credential) override;
    std::optional<bool> allowReceive(std::span<const std::uint8_t>) override { return std::nullopt; }

    // NearbyLookServiceNetwork.cpp
    std::expected<void, NearbyStartError> startNetworking();
    void stopNetworking();
    std::expected<void, NearbyStartError> advertise(const std::string& id);
    void found();
    void probe(const NearbyBrowseResult& result, bool speaksKin);
    void resolved(int id, std::optional<NearbyResolved> target);
    void dial(const Probe& probe, const NearbyResolved& target);
    void accept(NearbyIncoming incoming);
    // `speaksKin`: whether the peer's program has proofs of friendship.
    void open(std::unique_ptr<NearbyChannel> channel, NearbySession::Role role, std::string host, bool speaksKin);

    // NearbyLookServiceStrangers.cpp: what its sessions tell.
    void opened(NearbySession& session) override;
    void received(NearbySession& session, const NearbyMessage& message) override;
    void closed(NearbySession& session) override;
    // Sessions matching `picked`, copied: closing one edits the table.
    std::vector<Held> sessionsWhere(const std::function<bool(const NearbySession&)>& picked) const;

    core::ed25519::KeyPair identity_;
    NearbyLookProfile profile_;
    Bytes passKey_;
    NearbyLookRoster roster_;
    NearbyPlatform platform_;
    std::shared_ptr<NearbyLookListener> listener_;
    std::optional<NearbyLookSchedule> schedule_;
    bool running_ = false;
    bool hidden_ = false;
    // Ticks and end timers of an earlier run or networking find a newer number and do nothing.
    std::uint64_t runNumber_ = 0;
    std::uint16_t port_ = 0;
    std::string instance_;
    core::Date instanceSince_;
    std::vector<std::string> recentIDs_;
    std::vector<NearbyBrowseResult> results_;
    bool networking_ = false;
    std::vector<Held> sessions_;
    std::map<int, Probe> probes_;
    int probeCounter_ = 0;
    NearbyLookGate gate_;
    NearbyLookBudget budget_;
    std::vector<NearbyLookPerson> lastPublished_;
};

// What a look-around run tells and asks its owner, on the main thread; the owner may release the
// run from inside any of these.
class NearbyLookListener {
public:
    virtual ~NearbyLookListener() = default;

    // Whether a stranger's raw weekly key is revoked.
    virtual bool isRevoked(std::span<const std::uint8_t> weekly) const = 0;
    virtual void peopleChanged(const std::vector<NearbyLookPerson>& people) = 0;
    virtual void event(const NearbyLookPerson& from, const NearbyLookService::Event& event) = 0;
    // The whole blocklist, to be stored.
    virtual void blocklistChanged(const NearbyLookBlocklist& blocklist) = 0;
    virtual void stopped(NearbyLookService::StopReason reason) = 0;
};

} // namespace kobble::nearby
