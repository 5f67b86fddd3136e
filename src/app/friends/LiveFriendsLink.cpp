#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsRules.hpp"
#include "app/friends/FriendsSurroundings.hpp"
#include "app/friends/LiveFriends.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "core/Log.hpp"
#include "core/codec/EnumIds.hpp"

namespace kobble::app {

namespace {

// "visit, friend": what the service said changed, for the log.
std::string pokedAbout(const protocol::LivePokes& pokes) {
    std::string kinds;
    for (const protocol::LivePoke poke : pokes) kinds += (kinds.empty() ? "" : ", ") + std::string(core::enumId(poke));
    return kinds.empty() ? "nothing named" : kinds;
}

} // namespace

// The link is made the first time it is wanted and kept from then on; the conditions open and
// close its connection.
void LiveFriends::liveLinkTick(const signals::SignalSnapshot& snapshot) {
    if (desktop_.headless()) return;
    const auto conditions = friendsRules::liveLinkConditions(
        {.online = online_.online(), .joined = joined(), .ageAllowed = online_.oldEnough()}, friends_,
        household_.settings().lastInviteAt, snapshot, desktop_.screenLocked(), clock_.now());
    if (!link_) {
        if (!conditions.wanted()) return;
        link_ = std::make_unique<friends::LiveLink>(
            sockets_, [this](auto made) { calls_->liveRequest(std::move(made)); },
            friends::LiveLink::Listeners{
                .onPoke =
                    [this](const protocol::LivePokes& pokes) {
                        core::log(core::LogLevel::info, "friends", "Poked about " + pokedAbout(pokes));
                        refresh();
                    },
                // Whatever changed while no link was open is fetched once it opens.
                .onConnected = [this] { refresh(); },
            },
            [this] { return clock_.now(); }, friends::LiveLink::jitterFrom(draws_));
    }
    link_->update(conditions);
    link_->tick();
}

void LiveFriends::resetLiveLink() {
    if (link_) link_->reset();
}

Friends::LinkState LiveFriends::liveLinkState() const {
    if (!link_) return LinkState::none;
    if (link_->isHealthy()) return LinkState::open;
    return link_->isConnected() ? LinkState::connecting : LinkState::closed;
}

} // namespace kobble::app
