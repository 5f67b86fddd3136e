#pragma once

#include "app/doors/Doors.hpp"
#include "app/nearby/NearbyGlueSurroundings.hpp"
#include "app/nearby/NearbyCalls.hpp"
#include "app/nearby/NearbyLan.hpp"
#include "app/nearby/NoteThreads.hpp"
#include "app/services/household/LanMode.hpp"
#include "core/time/Date.hpp"
#include "core/watch/Watchers.hpp"
#include "persistence/stores/NoteRecord.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

struct AppSettings;

// LAN Mode: meeting friends and rooms on the local network without the friends service, the LAN
// notes that courier pets bring, every send to a peer, and the notes kept with friends. Main thread
// only.
class LiveNearby final : public LanMode, private NearbyLanListener {
public:
    static constexpr double lanModeSpan = 7200;
    static constexpr double roomSpan = 3600;
    static constexpr std::size_t notesKept = 30;
    static constexpr std::int64_t helloNameLimit = 32;
    // The courier's visit, in seconds from its coming.
    static constexpr double courierArrives = 2;
    static constexpr std::array<double, 3> courierReminders = {22, 44, 66};
    static constexpr double courierLeaves = 90;
    static constexpr double nextCourierAfter = 3;
    static constexpr double leavesAfterClick = 4;
    // A link that works hands a message over in well under this; one that is down holds it.
    static constexpr double takenWithin = 3;
    static constexpr double takenStep = 0.25;

    LiveNearby(const Doors& doors, std::shared_ptr<NearbyGlueSurroundings> surroundings, std::shared_ptr<NearbyCalls> calls,
               NearbyLanMaker makeLan);
    ~LiveNearby() override;
    LiveNearby(const LiveNearby&) = delete;
    LiveNearby& operator=(const LiveNearby&) = delete;

    // --- LAN Mode (LiveNearby.cpp) ---
    // Told after every change of LAN Mode, its peers, room, notes, status, courier or note threads.
    void watch(const core::Watch& watcher) override;
    bool nearbyOn() const override { return lan_ != nullptr; }
    std::optional<std::string> nearbyStatus() const override { return status_; }
    void setNearbyStatus(std::optional<std::string> status) override;
    std::vector<NearbyPeer> nearbyPeers() const override { return peers_; }
    std::vector<NearbyNote> nearbyNotes() const override { return notes_; }
    std::optional<NearbyRoomShown> nearbyRoom() const override { return room_; }
    std::optional<core::Date> nearbyOffAt() const { return offAt_; }
    void startNearby(Refusal done) override;
    void stopNearby() override;
    void joinNearbyRoom(const std::string& typed) override;
    void leaveNearbyRoom() override;
    nearby::NearbyMessage nearbyHello() const;
    // Accepted friends' raw keys to their ids, the first friend winning a shared key.
    std::map<std::string, std::string> nearbyFriendKeys() const;
    // After every friends sync.
    void friendsChanged();
    void inviteNearby(const NearbyPeer& to, Outcome done) override;
    std::optional<std::string> lanLimitLine(const std::string& peerKey, const std::string& name,
                                            core::Date now) const override {
        return surroundings_->limitLine(peerKey, name, now);
    }
    void blockNearby(const NearbyPeer& peer) override;
    void reportNearby(const NearbyPeer& peer, const std::string& reason, Outcome done) override;

    // --- what peers send (LiveNearbyReceive.cpp) ---
    void received(const NearbyPeer& from, const nearby::NearbyMessage& message) override;

    // --- the courier (LiveNearbyCourier.cpp) ---
    std::optional<NearbyNote> nearbyCourier() const override { return courier_; }
    std::optional<stage::StagePet> nearbyCourierPet() const override;
    void showNextCourier();
    void dismissCourier() override;
    void nearbyCourierClicked() override;
    void openNearbyNote(const core::Uuid& note) override;

    // --- sending (LiveNearbySend.cpp) ---
    void deliverNearby(const NearbySaid& said, const NearbyPeer& to, Outcome done) override;
    FriendsOutcome deliverNearby(const nearby::NearbyMessage& message, const NearbyPeer& to);
    // Sends, and answers once the peer's end took it, or with "waiting" while the link holds it
    // after `takenWithin` seconds.
    void deliverTaken(const nearby::NearbyMessage& message, const NearbyPeer& to, Outcome done);

    // --- the delivery desk's route "On this network" (LiveNearbySend.cpp) ---
    std::optional<NearbyPeer> nearbyFriendPeer(const std::string& friendID) const override;
    // Failed while LAN Mode is off or the peer has no open connection.
    NearbySent sendNearbyDelivery(std::string envelope, const std::string& key) override;

    // --- notes with friends (LiveNearbyNotes.cpp) ---
    std::vector<persistence::NoteRecord> noteThread(const std::string& friendID) const override {
        return threads_.thread(friendID);
    }
    int unreadNotes(const std::string& friendID) const override { return threads_.unread(friendID); }
    int unreadNoteTotal() const override { return threads_.unreadTotal(); }
    std::vector<friends::Friend> noteFriends() const override;
    std::optional<NearbyPeer> notePeer(const std::string& friendID) const override;
    void markThreadRead(const std::string& friendID) override;
    void sendNote(const std::string& text, const std::string& friendID, Outcome done) override;
    void resendNote(const core::Uuid& note, const std::string& friendID, Outcome done) override;
    void removeNotes(const std::optional<std::string>& friendID) override {
        threads_.remove(friendID);
        changed();
    }

private:
    // Says once that LAN Mode went off with the last run; `remember` keeps whether it and a room are on.
    void noticeTheLastRun();
    void remember(bool on, bool room);
    // Why LAN Mode may not switch on now; none when it may.
    std::optional<std::string> cannotStart() const;
    // Starts the service of one switch-on; false when it cannot run on this network.
    bool run(const core::ed25519::KeyPair& identity);
    // The first accepted friend whose key is the peer's.
    std::optional<friends::Friend> friendOf(const std::string& key) const;
    void recordNote(persistence::NoteRecord note) {
        threads_.record(std::move(note));
        changed();
    }
    void addLanNote(const nearby::NearbyMessage& message, const NearbyPeer& from);
    void courierStep(const core::Uuid& note, double after, std::function<void()> step);
    void hidingTick();
    void confirmTaken(NearbyPeer to, FriendsOutcome sent, Outcome done, double waited, std::uint64_t run);
    // What the service tells: the peers met, the room as it joined it (or its key not made) and
    // its end.
    void peersChanged(const std::vector<NearbyPeer>& peers) override;
    void roomJoined(const std::optional<std::string>& code) override;
    void roomEnded() override;
    void changed();
    // `job` runs only while this object exists.
    template <class Job>
    auto guarded(Job job) {
        return [alive = std::weak_ptr(alive_), job = std::move(job)](auto&&... args) mutable {
            if (alive.lock()) job(std::forward<decltype(args)>(args)...);
        };
    }

    // Full screen, a call, focus or quiet hours; the screen locked; the stage hidden; studio mode.
    bool desktopBusy() const;
    void noteWaiting(const core::Uuid& pet, bool shown);

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    MainTimer& timer_;
    HouseholdVoice& voice_;
    const OnlineState& online_;
    const DesktopSituation& desktop_;
    stage::StageHooks& stage_;
    WindowDoor& windows_;
    std::shared_ptr<NearbyGlueSurroundings> surroundings_;
    std::shared_ptr<NearbyCalls> calls_;
    NearbyLanMaker makeLan_;
    std::unique_ptr<NearbyLan> lan_;
    bool starting_ = false;
    std::vector<NearbyPeer> peers_;
    std::vector<NearbyNote> notes_;
    std::optional<std::string> status_;
    std::optional<NearbyRoomShown> room_;
    std::optional<core::Date> offAt_;
    std::optional<NearbyNote> courier_;
    // No courier comes before this, once one has left.
    std::optional<core::Date> restUntil_;
    // Each switch-on's run; the hiding tick of an earlier run stops.
    std::uint64_t run_ = 0;
    NoteThreads threads_;
    core::Watchers watchers_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// Lets nearby text through only when it holds no banned word (mean, danger, romance); installing
// it again is harmless.
void installNearbyTextRules();

} // namespace kobble::app
