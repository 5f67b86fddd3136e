/*
 * Passes the look-around calls on to the Friends object given to setLook, which has to come first
 * because they go straight through look_.
 */
#include "app/friends/LiveFriends.hpp"

namespace kobble::app {

void LiveFriends::setLook(std::shared_ptr<Friends> look) {
    look_ = std::move(look);
    // Watchers registered before the look arrived are handed on too.
    for (const auto& watcher : watchers_) look_->watch(watcher);
}

void LiveFriends::startLookAround(const std::string& nickname, Refusal done) {
    look_->startLookAround(nickname, std::move(done));
}

void LiveFriends::sendLook(const LookEvent& event, const LookPerson& to, Outcome done) {
    look_->sendLook(event, to, std::move(done));
}

void LiveFriends::inviteLook(const LookPerson& to, Outcome done) { look_->inviteLook(to, std::move(done)); }

void LiveFriends::reportLook(const LookPerson& person, const std::string& reason, Outcome done) {
    look_->reportLook(person, reason, std::move(done));
}

} // namespace kobble::app
