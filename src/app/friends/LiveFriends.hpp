#pragma once

#include "app/friends/FriendsCalls.hpp"
#include "app/friends/VisitRoads.hpp"
#include "app/model/ModelRounds.hpp"
#include "app/services/household/Friends.hpp"
#include "audio/names/VoiceCall.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/mind/StageEffect.hpp"
#include "core/Ed25519.hpp"
#include "core/time/Date.hpp"
#include "episodes/engine/EngineFwd.hpp"
#include "friends/live/LiveLink.hpp"
#include "friends/live/PokeSyncer.hpp"
#include "friends/records/WaitingDelivery.hpp"
#include "persistence/stores/FriendRecord.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::persistence {
class AppDatabase;
}

namespace kobble::app {

class AppModel;
class DeliveryReceiving;
class HeldClipboard;
class LiveDeliveries;
struct AppSettings;

// The model's side of the friends service on this computer: membership, the sync that brings the
// service's view in, friend requests and invitations, ending friendships, the households' colour
// badges and the live link that pokes the sync. Every start of a sync goes through one runner, so
// two syncs never interleave. Main thread only.
class LiveFriends final : public Friends, public ModelRounds {
public:
    // What other parts of the household's friends life do with a sync or a parting. Each does
    // nothing until the composition gives it; a `done` is called exactly once: the sync under way
    // waits for it.
    struct Later {
        // LAN Mode learns the friends' keys.
        std::function<void(const std::vector<friends::Friend>&)> nearbyFriends = [](const auto&) {};
        // Trips of the household's pets and stays of friends' pets follow the visits.
        std::function<void(const std::vector<friends::Visit>& outgoing, const std::vector<friends::Visit>& incoming,
                           std::function<void()> done)>
            syncTripsAndGuests = [](const auto&, const auto&, std::function<void()> done) { done(); };
        // The visits check (FriendTrips): goodbyes and trip endings on time. Left empty, no check runs.
        std::function<void()> visitsTick;
        // Brings a called-back pet home; its visit, when it has one, is never ended again. Left
        // empty, no pet is called back.
        std::function<void(const core::Uuid& pet, const std::optional<std::string>& visit, std::function<void()> done)>
            callHome;
        // Deliveries waiting at the service are screened, opened and admitted.
        std::function<void(const std::vector<friends::WaitingDelivery>&, std::function<void()> done)>
            receiveDeliveries = [](const auto&, std::function<void()> done) { done(); };
        // The delivery inbox drops what a household sent, or everything.
        std::function<void(const std::string& friendID)> dropDeliveriesFrom = [](const std::string&) {};
        std::function<void()> eraseDeliveries = [] {};
        // Friends answered a sync: what an earlier run left on its way can go now.
        std::function<void()> finishSends = [] {};
        // The notes kept with a friend, or with everyone, go; look around stops.
        std::function<void(const std::optional<std::string>& friendID)> forgetNotes = [](const auto&) {};
        std::function<void()> stopLookAround = [] {};

        // The delivery inbox forgets a friend's deliveries, or all of them, as the household does,
        // while it is there.
        Later& withInbox(std::weak_ptr<LiveDeliveries> inbox);
        // The deliveries a sync finds waiting are taken in by `receiving`, their sender passes
        // checked with `passKey` (none: every delivery is dropped).
        Later& withReceiving(std::shared_ptr<DeliveryReceiving> receiving,
                             std::optional<core::ed25519::PublicKey> passKey);
    };

    using EngineChange = std::function<episodes::EngineEvents(episodes::HouseholdEngine&)>;

    struct Port {
        std::function<const AppSettings&()> settings;
        std::function<void(AppSettings)> setSettings;
        std::function<bool()> online;
        std::function<bool()> oldEnough;
        std::function<bool()> headless;
        std::function<core::Date()> now;
        std::function<const brain::Brain&()> brain;
        std::function<signals::SignalSnapshot()> snapshot;
        std::function<bool()> stageHidden;
        std::function<bool()> screenLocked;
        // Full screen, a call, focus or quiet hours.
        std::function<bool(const signals::SignalSnapshot&)> blocked;
        std::function<void(const core::Uuid& pet, std::string_view line, audio::VoiceCall call)> speak;
        // A uniform pick below `count`, from the system's random source.
        std::function<std::size_t(std::size_t count)> pick;
        // Changes the household on the brain thread; `done` once the change is back.
        std::function<void(EngineChange change, std::function<void()> done)> perform;
        std::function<void()> refreshCast;
        // Tells the model's poll that the service has just answered.
        std::function<void(core::Date)> stampRefresh;
        std::function<std::shared_ptr<persistence::AppDatabase>()> database;
        std::function<void(const std::string&)> copyText;
        // --- guests on the desktop (LiveFriendsGuests.cpp) ---
        // Work for the main thread `seconds` from now, dropped once the model is gone.
        std::function<void(double seconds, std::function<void()> job)> after;
        // A quiet line with parameters and no call, its voice rationed as ambient.
        std::function<void(const core::Uuid& pet, brain::LineRequest line)> sayQuietly;
        std::function<void(const core::Uuid& pet, brain::StageEffect effect)> effect;
        std::function<void(episodes::EngineInput input)> actOnEngine;
        std::function<void()> sendStrayAway;
        VisitRoads visits;
        std::shared_ptr<friends::LiveSocketFactory> sockets;
        Later later;
    };
    // Invite links go to `clipboard`; the live link opens its sockets from `sockets`; notes and look
    // around are the model's LAN Mode's and look around's.
    static Port portOf(AppModel& model, std::shared_ptr<HeldClipboard> clipboard,
                       std::shared_ptr<friends::LiveSocketFactory> sockets);

    LiveFriends(Port port, std::shared_ptr<FriendsCalls> calls);
    ~LiveFriends() override;
    LiveFriends(const LiveFriends&) = delete;
    LiveFriends& operator=(const LiveFriends&) = delete;

    // --- membership (LiveFriendsMembership.cpp) ---
    bool identityPresent() const override { return identityPresent_; }
    void checkFriendsIdentity(std::function<void()> done = {});
    void joinFriends(const std::string& displayName, Refusal done) override;
    void leaveFriends(Refusal done) override;
    friends::HouseholdSummary friendsSummary() const;

    // --- the sync (LiveFriendsSync.cpp) ---
    std::vector<friends::Friend> friendsList() const override { return friends_; }
    std::optional<std::string> friendsStatus() const override { return status_; }
    std::vector<friends::Friend> atlasFriends() const override;
    std::vector<friends::Visit> incomingVisits() const override { return incoming_; }
    std::vector<friends::Visit> outgoingVisits() const override { return outgoing_; }
    const std::optional<std::string>& lastPulse() const { return lastPulse_; }
    double pollInterval() const override;
    void refresh() override { refreshFriends({}); }
    // Starts a sync, or asks for one more after the one under way; `done` once a sync that began
    // after this call has ended.
    void refreshFriends(std::function<void()> done) override;
    void watch(std::weak_ptr<const std::function<void()>> watcher) override;

    // --- invitations and requests (LiveFriendsInvites.cpp) ---
    void createInvite(Outcome done) override;
    void acceptInvite(const std::string& code, Outcome done) override;
    void confirmFriend(const std::string& friendID, Outcome done) override;
    void receiveInvite(PendingInvite invite) override;
    // A link names nobody; its fingerprint may still mark the key of a household known here.
    std::optional<PendingInvite> pendingInvite() const override;
    void dismissInvite() override;

    // --- ending or flagging a friendship (LiveFriendsParting.cpp) ---
    void removeFriend(const friends::Friend& friendHome, Outcome done) override;
    void blockFriend(const friends::Friend& friendHome, Outcome done) override;
    void reportFriend(const friends::Friend& friendHome, const std::string& reason, Outcome done) override;
    void securityCode(const std::string& friendID, std::function<void(std::optional<std::string>)> done) override;

    // --- badges (LiveFriendsBadges.cpp) ---
    void refreshBadgeSlots() override;
    friends::BadgeSlots badgeSlotsIncluding(const std::string& household) const override;
    HouseholdMark badge(const std::string& household, const std::string& name) const override;

    // --- the live link (LiveFriendsLink.cpp) ---
    void liveLinkTick(const signals::SignalSnapshot& snapshot) override;
    void resetLiveLink() override;
    LinkState liveLinkState() const override;
    // None until a step found a link wanted.
    const friends::LiveLink* liveLink() const { return link_.get(); }

    // --- sending visits (LiveFriendsVisits.cpp) ---
    // Seconds between a pet's goodbye and its leaving: longer when it is reluctant to go there.
    static constexpr double leavesAfter = 2.0;
    static constexpr double leavesReluctantlyAfter = 3.5;
    static constexpr double menuOutcomeSeconds = 6;
    void sendVisit(const core::Uuid& pet, const friends::Friend& to, Outcome done) override;
    void extendVisit(const friends::Visit& visit, Outcome done) override;
    void sendTreatBack(const friends::Visit& visit, Outcome done) override;
    void announceMenuOutcome(const std::string& announcement, const core::Uuid& guest) override;

    // --- away pets, visit limits and call back (LiveFriendsAway.cpp) ---
    void visitsTick() override {
        if (port_.later.visitsTick) port_.later.visitsTick();
    }
    // A pet at a friend's is called home; the service is told first when this household is there.
    void callBack(const core::Uuid& pet, std::function<void(std::optional<std::string>)> done) override;
    bool canSendVisit(const friends::Friend& friendHome) const override;
    // Why no pet may go now, to that friend's when one is given; none when one may.
    std::optional<std::string> visitLimitReason(const friends::Friend* friendHome) const override;
    std::string visitLimitLine(const friends::Friend* friendHome) const override;

    // --- guests on the desktop (LiveFriendsGuests.cpp) ---
    // Seconds a leaving guest stays on the stage, and until it is settled and taken off.
    static constexpr double guestLeavingSeconds = 4.5;
    static constexpr double guestSettleSeconds = 4.6;
    std::optional<scene::PetMenu> guestMenu(const core::Uuid& guest, const friends::Visit& visit) override;
    std::optional<scene::PetMenu> strayMenu(const core::Uuid& guest, const content::StrayDefinition& stray) override;
    void sendGuestHome(const friends::Visit& visit, Outcome done) override;
    void beginGuestExit(const friends::Visit& visit, bool endIt) override;
    void guestPetted(const friends::Visit& visit) override;
    std::map<std::string, core::Date> guestExit() const override { return guestExit_; }
    std::set<std::string> settledGuests() const override { return settledGuests_; }

    // --- the model's rounds ---
    void started(bool desktop) override;

private:
    bool joined() const;
    // A guest leaves as one sent home: the brain hears it, the guest says goodbye, the service
    // ends the visit.
    void sendHome(const friends::Visit& visit);
    // Every guest from that household still here goes home; whether there was one.
    bool sendGuestsHomeTo(const std::string& household);
    // The trip of a pet whose visit the service made begins, and the sync brings the visit in.
    void leaveOnVisit(const core::Uuid& pet, const friends::Friend& to, const friends::Visit& visit);
    void notify();
    // `job` runs only while this object exists.
    template <class Job>
    auto guarded(Job job) {
        return [alive = std::weak_ptr(alive_), job = std::move(job)](auto&&... args) mutable {
            if (alive.lock()) job(std::forward<decltype(args)>(args)...);
        };
    }
    // A sync and its steps, in order; each step ends the run through `finished`.
    void runSync(std::function<void()> finished);
    void syncIfRegistered(std::function<void()> finished);
    void fetch(std::function<void()> finished);
    void apply(const friends::FriendsSnapshot& snapshot, std::function<void()> finished);
    void prepareDeliveryKeys(std::function<void()> finished);
    void endRun(const std::function<void()>& finished);
    bool anyAccepted() const;
    // A pet out tells of friends news; false while the user would not hear it.
    bool announce(std::string_view line, audio::VoiceCall call);
    void announceFriendRequests();
    void announceFriendConfirmations();
    void endStaysAtFriends();
    // The friends' names by their identity keys' fingerprints, kept in the database, so that an
    // invitation of one removed since is still named (LiveFriendsInvites.cpp).
    void rememberFriends();
    std::optional<std::string> knownInviter(const std::string& fingerprint) const;
    void forgetNotesWith(const std::string& friendID);
    void forgetVisits(Refusal done);
    // The outcome of a call that changed a friendship at the service; `then` runs on success.
    template <class Then>
    FriendsCalls::Done<void> answering(std::string failureTitle, Outcome done, Then then);

    Port port_;
    std::shared_ptr<FriendsCalls> calls_;
    bool identityPresent_ = true;
    std::vector<friends::Friend> friends_;
    std::vector<friends::Visit> incoming_;
    std::vector<friends::Visit> outgoing_;
    std::optional<std::string> status_;
    std::optional<std::string> lastPulse_;
    // None until the first good sync of this run, so what is there then is never announced.
    std::optional<std::set<std::string>> knownRequests_;
    std::optional<std::set<std::string>> waitingOnThem_;
    std::optional<PendingInvite> pending_;
    // The friends as the database remembers them; read with this run's first sync.
    std::optional<std::vector<persistence::FriendRecord>> remembered_;
    std::map<std::string, core::Date> guestExit_;
    std::set<std::string> settledGuests_;
    std::vector<std::weak_ptr<const std::function<void()>>> watchers_;
    std::unique_ptr<friends::LiveLink> link_;
    // Who waits for the run under way, and who for the next one.
    std::vector<std::function<void()>> forRun_;
    std::vector<std::function<void()>> forNextRun_;
    friends::PokeSyncer syncer_{[this](std::function<void()> finished) { runSync(std::move(finished)); }};
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
