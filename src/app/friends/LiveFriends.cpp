#include "app/friends/LiveFriends.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/friends/FriendsFollowers.hpp"
#include "app/friends/FriendsRules.hpp"
#include "app/friends/FriendsSurroundings.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"

#include <algorithm>

namespace kobble::app {

LiveFriends::LiveFriends(const Doors& doors, std::unique_ptr<FriendsSurroundings> surroundings,
                         std::unique_ptr<FriendsFollowers> followers, std::shared_ptr<FriendsCalls> calls,
                         std::shared_ptr<friends::LiveSocketFactory> sockets)
    : household_(doors.household),
      changes_(doors.changes),
      clock_(doors.clock),
      timer_(doors.timer),
      voice_(doors.voice),
      online_(doors.online),
      desktop_(doors.desktop),
      stage_(doors.stage),
      draws_(doors.draws),
      surroundings_(std::move(surroundings)),
      followers_(std::move(followers)),
      calls_(std::move(calls)),
      sockets_(std::move(sockets)) {}

LiveFriends::~LiveFriends() = default;

void LiveFriends::started(bool /*desktop*/) { checkFriendsIdentity(); }

void LiveFriends::visitsTick() { followers_->visitsTick(); }

void LiveFriends::perform(EngineChange change, std::function<void()> done) {
    changes_.perform(std::move(change), [done = std::move(done)](const episodes::EngineEvents&) { done(); });
}

bool LiveFriends::joined() const { return household_.settings().friendsDisplayName.has_value() && identityPresent_; }

std::vector<friends::Friend> LiveFriends::atlasFriends() const {
    if (!identityPresent_) return {};
    std::vector<friends::Friend> accepted;
    std::ranges::copy_if(friends_, std::back_inserter(accepted), [](const friends::Friend& f) {
        return f.status == friends::Friend::Status::accepted;
    });
    return accepted;
}

double LiveFriends::pollInterval() const {
    const bool quiet = friendsRules::quiet(friends_, incoming_, outgoing_, household_.settings().lastInviteAt, clock_.now());
    return friendsRules::pollInterval(link_ && link_->isHealthy(), quiet);
}

void LiveFriends::refreshFriends(std::function<void()> done) {
    if (done) forNextRun_.push_back(std::move(done));
    syncer_.request();
}

void LiveFriends::watch(const core::Watch& watcher) {
    watchers_.watch(watcher);
}

void LiveFriends::notify() {
    watchers_.tell();
}

} // namespace kobble::app
