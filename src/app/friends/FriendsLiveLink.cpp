/*
 * Drives one live link from a periodic tick, building it on demand and then feeding it conditions
 * and time. Pokes and new connections end in the same `heard` callback, which carries no detail:
 * the kinds a poke names go only to the log. Before the link exists, a reset does nothing and the
 * state reads as none.
 */
#include "app/friends/FriendsLiveLink.hpp"

#include "core/Log.hpp"
#include "core/codec/EnumIds.hpp"

namespace kobble::app {

namespace {

// "visit, friend": what the service said changed, for the log.
std::string pokedAbout(const protocol::LivePokes& pokes) {
    std::string kinds;
    for (const protocol::LivePoke poke : pokes)
        kinds += (kinds.empty() ? "" : ", ") + std::string(core::enumId(poke));
    return kinds.empty() ? "nothing named" : kinds;
}

} // namespace

FriendsLiveLink::FriendsLiveLink(std::shared_ptr<friends::LiveSocketFactory> sockets,
                                 friends::LiveLink::RequestMaker request, std::function<void()> heard,
                                 friends::LiveLink::Clock clock, core::PCG32& draws)
    : sockets_(std::move(sockets)), request_(std::move(request)), heard_(std::move(heard)),
      clock_(std::move(clock)), draws_(draws) {}

FriendsLiveLink::~FriendsLiveLink() = default;

void FriendsLiveLink::tick(const friends::LiveLinkConditions& conditions) {
    if (!link_) {
        if (!conditions.wanted()) return;
        // The listeners capture `this`, so the link must not call them after this object is gone;
        // owning it through link_ ties the two lifetimes.
        link_ = std::make_unique<friends::LiveLink>(
            sockets_, request_,
            friends::LiveLink::Listeners{
                .onPoke =
                    [this](const protocol::LivePokes& pokes) {
                        core::log(core::LogLevel::info, "friends", "Poked about " + pokedAbout(pokes));
                        heard_();
                    },
                // Whatever changed while no link was open is fetched once it opens.
                .onConnected = [this] { heard_(); },
            },
            clock_, friends::LiveLink::jitterFrom(draws_));
    }
    // Runs also when the link is no longer wanted: the early return above covers only the time
    // before it is made, so an existing link still learns of the change. The update comes first,
    // so the step works with this tick's conditions.
    link_->update(conditions);
    link_->tick();
}

void FriendsLiveLink::reset() {
    if (link_) link_->reset();
}

Friends::LinkState FriendsLiveLink::state() const {
    using LinkState = Friends::LinkState;
    if (!link_) return LinkState::none;
    // Health is asked before connection: a link that is connected but not yet healthy shows as
    // connecting, and one without a connection as closed.
    if (link_->isHealthy()) return LinkState::open;
    return link_->isConnected() ? LinkState::connecting : LinkState::closed;
}

} // namespace kobble::app
