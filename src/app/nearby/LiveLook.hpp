#pragma once

#include "app/doors/Doors.hpp"
#include "app/nearby/LookCalls.hpp"
#include "app/nearby/LookRun.hpp"
#include "app/nearby/NearbyGlueSurroundings.hpp"
#include "app/services/household/LookAround.hpp"
#include "core/time/Date.hpp"
#include "core/watch/Watchers.hpp"
#include "friends/records/Friend.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kobble::app {

struct AppSettings;

// Look around: ten minutes of meeting strangers' households on the local network, each computer
// showing a nickname and one pet. Nothing of a run outlives it but the blocklist, the nickname and
// the cached pass. Main thread only.
class LiveLook final : public LookAround {
public:
    static constexpr double runLength = 600;
    // A pass is used only when it lasts longer than a run and two minutes more.
    static constexpr double passMargin = runLength + 120;
    // The pass's week is searched for this long before its end.
    static constexpr double weekAnchor = 388'800;

    // The model stops the run when the computer sleeps or the screen locks.
    LiveLook(const Doors& doors, std::shared_ptr<NearbyGlueSurroundings> surroundings, std::shared_ptr<LookCalls> calls,
             LookRunMaker makeRun);
    ~LiveLook() override;
    LiveLook(const LiveLook&) = delete;
    LiveLook& operator=(const LiveLook&) = delete;

    // Told after every change of the run, its people, items or status line.
    void watch(const core::Watch& watcher) override;

    // --- the run (LiveLook.cpp) ---
    bool lookOn() const override { return run_ != nullptr; }
    std::optional<core::Date> lookDeadline() const override { return deadline_; }
    bool lookHiddenByUser() const override { return hiddenByUser_; }
    bool lookPaused() const override { return paused_; }
    std::vector<LookItem> lookItems() const override { return items_; }
    std::vector<LookPerson> lookPeople() const override;
    std::optional<std::string> lookStatus() const override { return status_; }
    std::optional<std::string> lookAroundName() const override;
    void startLookAround(const std::string& nickname, Refusal done) override;
    void stopLook() override;
    void setLookHidden(bool hidden) override;
    void updateLookPause(const signals::SignalSnapshot& snapshot) override;
    void applyLookVisibility();
    void receiveLook(const nearby::NearbyLookPerson& person, const LookEvent& event);
    void lookStopped(LookRun::Stop reason);

    // --- the pass (LiveLookPass.cpp) ---
    // The cached pass or a new one with its week's key; none with the status line set (or left,
    // when the age or the mode forbids).
    struct Pass {
        std::string token;
        core::ed25519::PrivateKey weekly;
    };
    void lookAroundPass(const core::ed25519::PrivateKey& household, const core::ed25519::PublicKey& passKey,
                        std::function<void(std::optional<Pass>)> done);

    // --- names and looks (LiveLookNames.cpp) ---
    std::string lookDefaultNickname() const override;
    bool lookNameIsValid(const std::string& nickname) const override;
    std::string lookTitle(const LookPerson& person) const override;
    nearby::NearbyLook lookCarrierLook() const;
    std::vector<std::string> lookReservedNames() const;
    // The accepted friends with the pair key this household shares with each.
    std::vector<nearby::NearbyLookKin::Friend> lookFriends(const core::ed25519::PrivateKey& household) const;

    // --- what the user does with a person (LiveLookActions.cpp) ---
    void sendLook(const LookEvent& event, const LookPerson& to, Outcome done) override;
    FriendsOutcome sendLook(const nearby::NearbyMessage& message, const LookPerson& to);
    void inviteLook(const LookPerson& to, Outcome done) override;
    void dismissLookItem(const core::Uuid& item) override;
    void blockLook(const LookPerson& person) override;
    void reportLook(const LookPerson& person, const std::string& reason, Outcome done) override;

private:
    class RunListener;
    struct Start {
        std::string typed;
        std::string nick;
        core::ed25519::PrivateKey household;
        core::ed25519::PublicKey passKey;
    };
    // LiveLookStart.cpp: the steps of a start after the checks.
    void startWithIdentity(Start start, Refusal done);
    void startWithPass(Start start, Pass pass, Refusal done);
    void install(Start start, std::shared_ptr<LookRun> run, Refusal done);
    // The start may still go on: old enough, online and no run.
    bool mayGoOn() const;
    void refuse(const Refusal& done, std::string status);
    // Every second of a run, the pause follows the desktop.
    void pauseTick(const std::shared_ptr<LookRun>& run);
    void peopleChanged(const std::vector<nearby::NearbyLookPerson>& people);
    const nearby::NearbyLookPerson* known(const std::string& id) const;
    void changed();
    template <class Job>
    auto guarded(Job job) {
        return [alive = std::weak_ptr(alive_), job = std::move(job)](auto&&... args) mutable {
            if (alive.lock()) job(std::forward<decltype(args)>(args)...);
        };
    }

    // The pets must keep out of sight: a call, full screen, focus, quiet hours, the stage hidden
    // or studio mode.
    bool mustHide(const signals::SignalSnapshot& snapshot) const;

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    MainTimer& timer_;
    HouseholdVoice& voice_;
    const OnlineState& online_;
    const DesktopSituation& desktop_;
    stage::StageHooks& stage_;
    std::shared_ptr<NearbyGlueSurroundings> surroundings_;
    std::shared_ptr<LookCalls> calls_;
    LookRunMaker makeRun_;
    std::shared_ptr<LookRun> run_;
    std::vector<nearby::NearbyLookPerson> people_;
    // Everyone this run met, by run key, for blocks and reports of items whose sender left.
    std::map<std::string, nearby::NearbyLookPerson> met_;
    std::vector<LookItem> items_;
    std::optional<std::string> status_;
    std::optional<core::Date> deadline_;
    bool hiddenByUser_ = false;
    bool paused_ = false;
    core::Watchers watchers_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// A person as the views show them.
LookPerson lookPersonOf(const nearby::NearbyLookPerson& person);

} // namespace kobble::app
