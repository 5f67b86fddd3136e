#include "app/deliveries/FriendsMailbox.hpp"

#include "app/friends/FriendsCalls.hpp"
#include "app/friends/LiveFriends.hpp"
#include "app/model/AppModel.hpp"

namespace kobble::app {

FriendsMailbox::~FriendsMailbox() = default;

ModelFriendsMailbox::ModelFriendsMailbox(const AppModel& model, std::weak_ptr<LiveFriends> friends,
                                         std::shared_ptr<FriendsCalls> calls)
    : model_(model), friends_(std::move(friends)), calls_(std::move(calls)) {}

bool ModelFriendsMailbox::anyFriends() const {
    const auto live = friends_.lock();
    return live && !live->friendsList().empty();
}

std::optional<core::Date> ModelFriendsMailbox::lastSync() const {
    if (friends_.expired()) return std::nullopt;
    return model_.loop().lastFriendsRefresh();
}

double ModelFriendsMailbox::pollInterval() const {
    // Without the glue nothing ever synced, so no question is due at any pace.
    const auto live = friends_.lock();
    return live ? live->pollInterval() : 0;
}

bool ModelFriendsMailbox::linkHealthy() const {
    const auto live = friends_.lock();
    return live && live->liveLinkState() == Friends::LinkState::open;
}

std::optional<std::string> ModelFriendsMailbox::lastPulse() const {
    const auto live = friends_.lock();
    return live ? live->lastPulse() : std::nullopt;
}

void ModelFriendsMailbox::ask(std::function<void(std::optional<Answer>)> done) {
    calls_->mailbox([done = std::move(done)](FriendsCalls::Result<friends::Mailbox> mailbox) {
        if (!mailbox) return done(std::nullopt);
        done(Answer{.waiting = mailbox->waiting, .pulse = std::move(mailbox->pulse)});
    });
}

void ModelFriendsMailbox::sync(std::function<void()> done) {
    if (const auto live = friends_.lock()) return live->refreshFriends(std::move(done));
    done();
}

} // namespace kobble::app
