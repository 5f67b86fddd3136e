#pragma once

#include "DueDoors.hpp"
#include "FakeNearbyGlueSurroundings.hpp"
#include "app/nearby/LiveNearby.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "core/text/Base64.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "stage/types/StagePet.hpp"

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app::test {

// The local-network service as the glue sees it: it starts as told, keeps what it is told and
// answers each send with `sendAnswer`.
struct FakeLan final : NearbyLan {
    explicit FakeLan(NearbyLanListener& told) : listener(told) {}

    // LAN Mode's glue, which the test tells what the service would.
    NearbyLanListener& listener;
    // What every service of a rig did, kept by the rig: LAN Mode drops its service as it stops.
    struct Tally {
        int stops = 0;
        int sends = 0;
    };
    Tally* tally = nullptr;
    bool starts = true;
    bool running = false;
    std::map<std::string, std::string> friends;
    std::set<std::string> blocked;
    std::optional<std::string> room;
    std::expected<void, SendError> sendAnswer{};
    std::vector<std::pair<nearby::NearbyMessage, std::string>> sent;
    // Peers whose link holds what was sent to them.
    std::set<std::string> holding;

    bool start() override { return running = starts; }
    void stop() override {
        running = false;
        if (tally) ++tally->stops;
    }
    void setFriends(const std::map<std::string, std::string>& keys) override { friends = keys; }
    void setBlocked(const std::set<std::string>& keys) override { blocked = keys; }
    void block(const std::string& key) override { blocked.insert(key); }
    std::optional<std::string> joinRoom(std::string_view typed) override;
    void leaveRoom() override { room.reset(); }
    std::expected<void, SendError> send(const nearby::NearbyMessage& message,
                                        const std::string& key) override {
        if (!sendAnswer) return sendAnswer;
        sent.emplace_back(message, key);
        if (tally) ++tally->sends;
        return sendAnswer;
    }
    bool holdsUnsent(const std::string& key) const override { return holding.contains(key); }
};

// The friends client's side of LAN Mode, answering at once.
struct AnsweringCalls final : NearbyCalls {
    bool registered = true;
    std::optional<core::ed25519::PrivateKey> identity = core::ed25519::generate().privateKey;
    std::expected<std::string, std::string> invite = std::string("INVITE42");
    std::optional<std::string> reportFailure;
    std::vector<std::tuple<std::string, std::string, std::string>> reports;

    void isRegistered(std::function<void(bool)> done) override { done(registered); }
    void nearbyIdentity(std::function<void(std::optional<core::ed25519::PrivateKey>)> done) override {
        done(identity);
    }
    void createInvite(std::function<void(std::expected<std::string, std::string>)> done) override {
        done(invite);
    }
    void reportNearby(std::string key, std::string reason, std::string context, Failure done) override {
        reports.emplace_back(std::move(key), std::move(reason), std::move(context));
        done(reportFailure);
    }
};

// LAN Mode's glue over the doors' fakes, on a clock that moves only when the test says, over a
// real note table. The courier waits while `doors.busy` or `doors.hidden`.
struct NearbyRig : NearbyAnswers {
    NearbyRig();
    ~NearbyRig();

    DueDoors doors;
    std::filesystem::path folder;
    std::shared_ptr<AnsweringCalls> calls = std::make_shared<AnsweringCalls>();
    // The service of the latest switch-on, and the hello it was made with.
    FakeLan* lan = nullptr;
    FakeLan::Tally lans;
    bool lanMade = true;
    std::optional<nearby::NearbyMessage> hello;

    // Besides the surroundings' notes, `did` holds in order "mark", "unmark", "ding", "cast" and
    // "window": what the glue did beside the pets' lines and the screen reader.

    // The note-waiting marks over pets, into `did`.
    struct Marks final : stage::StageAlertReactions {
        explicit Marks(std::vector<std::string>& did) : did(did) {}
        void showNoteWaiting(const core::Uuid&) override { did.push_back("mark"); }
        void clearNoteWaiting(const core::Uuid&) override { did.push_back("unmark"); }
        std::vector<std::string>& did;
    };
    Marks marks{did};

    std::unique_ptr<LiveNearby> nearby;

    core::Date now() const { return doors.now(); }
    // A glue made afresh over the same doors and note table, its services made by `makeLan` (by
    // default, fake services as the fields say).
    std::unique_ptr<LiveNearby> make(NearbyLanMaker makeLan);
    std::unique_ptr<LiveNearby> make();
    void advance(double seconds) { doors.advance(seconds); }
    // The keys of the pets' lines, in order.
    std::vector<std::string> lines() const;
    // LAN Mode on, with `peers` met.
    void switchOn(std::vector<NearbyPeer> peers = {});
    std::size_t count(std::string_view what) const;
};

NearbyPeer peer(std::string name, bool isFriend = false);
// An accepted friend whose key is the peer's.
friends::Friend friendOf(const NearbyPeer& peer, std::string id);
nearby::NearbyMessage noteMessage(std::string text);
nearby::NearbyMessage wave();

} // namespace kobble::app::test
