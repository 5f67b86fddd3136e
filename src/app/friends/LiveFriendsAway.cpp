/*
 * Answers whether a pet may go visiting and brings an away pet home early. The questions about
 * limits are passed to friendsAway with the current brain. callBack() ends the visit at the
 * service first when there is one to end, then has the followers bring the pet home, and reports
 * after a sync.
 */
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsAway.hpp"
#include "app/friends/FriendsFollowers.hpp"
#include "app/friends/LiveFriends.hpp"
#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

// The service has no running visit left to end: the pet comes home all the same.
bool alreadyOver(const friends::EndpointError& error) {
    // Any error that is not a server's answer ends as a null pointer and gives false. A status of
    // 404 or 409 gives true, one of 500 false.
    const auto* failure = std::get_if<friends::FriendsError>(&error);
    const auto* server = failure ? failure->as<friends::FriendsError::Server>() : nullptr;
    return server && (server->status == 404 || server->status == 409);
}

} // namespace

bool LiveFriends::canSendVisit(const friends::Friend& friendHome) const {
    return friendsAway::canSendVisit(household_.brain(), friendHome);
}

std::optional<std::string> LiveFriends::visitLimitReason(const friends::Friend* friendHome) const {
    return friendsAway::visitLimitReason(household_.brain(), friendHome);
}

std::string LiveFriends::visitLimitLine(const friends::Friend* friendHome) const {
    return friendsAway::visitLimitLine(household_.brain(), friendHome);
}

void LiveFriends::callBack(const core::Uuid& pet, std::function<void(std::optional<std::string>)> done) {
    const auto away = friendsAway::awayZida(household_.brain(), friends_);
    const auto found = std::ranges::find(away, pet, [](const AwayInfo& info) { return info.pet.id; });
    if (found == away.end()) return done(std::nullopt);
    // `done` is copied in, not moved, because the answer to endVisit() below still needs it when
    // the pet stays away.
    auto home = [this, pet, visit = found->visit, name = found->pet.name, done]() {
        followers_->callHome(
            pet, visit, guarded([this, name, done] {
                refreshFriends([name, done] { done(content::L("{name} is coming home", {{"name", name}})); });
            }));
    };
    // Offline or not joined, the pet comes home on this computer alone; the next sync finds no trip.
    if (found->spot || !found->visit || !online_.online() || !joined()) return home();
    calls_->endVisit(*found->visit, {}, guarded([home, done](const FriendsCalls::Result<void>& ended) {
        if (ended || alreadyOver(ended.error())) return home();
        // The visit may still be running at the service, so the pet stays where it is and the
        // caller gets no line, just as for a pet that is not away.
        done(std::nullopt);
    }));
}

} // namespace kobble::app
