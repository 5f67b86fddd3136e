#include "app/friends/LiveFriends.hpp"

#include "app/friends/FriendsRules.hpp"
#include "app/settings/AppSettings.hpp"

#include <algorithm>

namespace kobble::app {

LiveFriends::LiveFriends(Port port, std::shared_ptr<FriendsCalls> calls)
    : port_(std::move(port)), calls_(std::move(calls)) {}

LiveFriends::~LiveFriends() = default;

void LiveFriends::started(bool /*desktop*/) { checkFriendsIdentity(); }

bool LiveFriends::joined() const { return port_.settings().friendsDisplayName.has_value() && identityPresent_; }

std::vector<friends::Friend> LiveFriends::atlasFriends() const {
    if (!identityPresent_) return {};
    std::vector<friends::Friend> accepted;
    std::ranges::copy_if(friends_, std::back_inserter(accepted), [](const friends::Friend& f) {
        return f.status == friends::Friend::Status::accepted;
    });
    return accepted;
}

double LiveFriends::pollInterval() const {
    const bool quiet = friendsRules::quiet(friends_, incoming_, outgoing_, port_.settings().lastInviteAt, port_.now());
    return friendsRules::pollInterval(link_ && link_->isHealthy(), quiet);
}

void LiveFriends::refreshFriends(std::function<void()> done) {
    if (done) forNextRun_.push_back(std::move(done));
    syncer_.request();
}

void LiveFriends::watch(std::weak_ptr<const std::function<void()>> watcher) {
    watchers_.push_back(std::move(watcher));
}

void LiveFriends::notify() {
    std::erase_if(watchers_, [](const auto& watcher) { return watcher.expired(); });
    for (const auto& watcher : std::vector(watchers_))
        if (const auto told = watcher.lock()) (*told)();
}

} // namespace kobble::app
