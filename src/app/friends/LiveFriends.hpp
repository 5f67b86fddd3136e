#pragma once

#include "app/doors/Doors.hpp"
#include "app/friends/FriendNews.hpp"
#include "app/friends/FriendsCalls.hpp"
#include "app/friends/FriendsLiveLink.hpp"
#include "app/friends/FriendsOnDesktop.hpp"
#include "app/friends/RememberedFriends.hpp"
#include "app/glue/UniformDraw.hpp"
#include "app/model/ModelRounds.hpp"
#include "app/services/household/Friends.hpp"
#include "audio/names/VoiceCall.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/time/Date.hpp"
#include "core/watch/Watchers.hpp"
#include "episodes/engine/EngineFwd.hpp"
#include "friends/live/PokeSyncer.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::app {

class FriendsFollowers;
struct AppSettings;

// The model's side of the friends service on this computer: membership, the sync that brings the
// service's view in, friend requests and invitations, ending friendships, the households' colour
// badges and the live link that pokes the sync. Every start of a sync goes through one runner, so
// two syncs never interleave. The live link, the friends news and the friends remembered by their
// keys are classes of their own, which it owns. Main thread only.
class LiveFriends final : public Friends, public ModelRounds {
public:
    using EngineChange = std::function<episodes::EngineEvents(episodes::HouseholdEngine&)>;

    // From the model's doors it reads and changes the household, waits, speaks and learns of the
    // desktop; `onDesktop` does what no door does, `followers` follow its syncs and partings,
    // `calls` reach the friends service, the live link opens its sockets from `sockets`, and `draw`
    // picks the pet out that tells the friends news.
    LiveFriends(const Doors& doors, FriendsOnDesktop onDesktop,
                std::unique_ptr<FriendsFollowers> followers, std::shared_ptr<FriendsCalls> calls,
                std::shared_ptr<friends::LiveSocketFactory> sockets, UniformDraw draw);
    ~LiveFriends() override;
    LiveFriends(const LiveFriends&) = delete;
    LiveFriends& operator=(const LiveFriends&) = delete;

    // --- membership ---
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
    void watch(const core::Watch& watcher) override;

    // --- invitations and requests (LiveFriendsFriendships.cpp) ---
    void createInvite(Outcome done) override;
    void acceptInvite(const std::string& code, Outcome done) override;
    void confirmFriend(const std::string& friendID, Outcome done) override;
    void receiveInvite(PendingInvite invite) override;
    // A link names nobody; its fingerprint may still mark the key of a household known here.
    std::optional<PendingInvite> pendingInvite() const override;
    void dismissInvite() override;

    // --- ending or flagging a friendship (LiveFriendsFriendships.cpp) ---
    void removeFriend(const friends::Friend& friendHome, Outcome done) override;
    void blockFriend(const friends::Friend& friendHome, Outcome done) override;
    void reportFriend(const friends::Friend& friendHome, const std::string& reason, Outcome done) override;
    void securityCode(const std::string& friendID, std::function<void(std::optional<std::string>)> done) override;

    // --- badges (LiveFriendsSync.cpp) ---
    void refreshBadgeSlots() override;
    friends::BadgeSlots badgeSlotsIncluding(const std::string& household) const override;
    HouseholdMark badge(const std::string& household, const std::string& name) const override;

    // --- the live link ---
    void liveLinkTick(const signals::SignalSnapshot& snapshot) override;
    void resetLiveLink() override;
    LinkState liveLinkState() const override;
    // None until a step found a link wanted.
    const friends::LiveLink* liveLink() const { return link_.link(); }

    // --- sending visits (LiveFriendsVisits.cpp) ---
    // Seconds between a pet's goodbye and its leaving: longer when it is reluctant to go there.
    static constexpr double leavesAfter = 2.0;
    static constexpr double leavesReluctantlyAfter = 3.5;
    static constexpr double menuOutcomeSeconds = 6;
    void sendVisit(const core::Uuid& pet, const friends::Friend& to, Outcome done) override;
    void extendVisit(const friends::Visit& visit, Outcome done) override;
    void sendTreatBack(const friends::Visit& visit, Outcome done) override;
    void announceMenuOutcome(const std::string& announcement, const core::Uuid& guest) override;

    // --- away pets, visit limits and call back (LiveFriendsVisits.cpp) ---
    void visitsTick() override;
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
    // One change of the household on the brain thread; `done` once it is back.
    void perform(EngineChange change, std::function<void()> done);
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
    void endStaysAtFriends();
    void forgetNotesWith(const std::string& friendID);
    void forgetVisits(Refusal done);
    // The outcome of a call that changed a friendship at the service; `then` runs on success.
    template <class Then>
    FriendsCalls::Done<void> answering(std::string failureTitle, Outcome done, Then then);

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    MainTimer& timer_;
    HouseholdVoice& voice_;
    const OnlineState& online_;
    const DesktopSituation& desktop_;
    stage::StageHooks& stage_;
    FriendsOnDesktop onDesktop_;
    UniformDraw draw_;
    std::unique_ptr<FriendsFollowers> followers_;
    std::shared_ptr<FriendsCalls> calls_;
    bool identityPresent_ = true;
    std::vector<friends::Friend> friends_;
    std::vector<friends::Visit> incoming_;
    std::vector<friends::Visit> outgoing_;
    std::optional<std::string> status_;
    std::optional<std::string> lastPulse_;
    FriendNews news_;
    std::optional<PendingInvite> pending_;
    // Kept with each good sync, so an invitation names a friend removed since.
    RememberedFriends remembered_;
    std::map<std::string, core::Date> guestExit_;
    std::set<std::string> settledGuests_;
    core::Watchers watchers_;
    FriendsLiveLink link_;
    // Who waits for the run under way, and who for the next one.
    std::vector<std::function<void()>> forRun_;
    std::vector<std::function<void()>> forNextRun_;
    friends::PokeSyncer syncer_{[this](std::function<void()> finished) { runSync(std::move(finished)); }};
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
