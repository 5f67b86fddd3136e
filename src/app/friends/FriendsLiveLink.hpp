#pragma once

#include "app/services/household/Friends.hpp"
#include "friends/live/LiveLink.hpp"

#include <functional>
#include <memory>

namespace kobble::core {
struct PCG32;
}

namespace kobble::app {

// The live link over which the friends service pokes the household, made the first time its
// conditions want it and kept from then on; the conditions open and close its connection. A poke
// or a greeting calls `heard`, so the sync asks what changed. Main thread only.
class FriendsLiveLink {
public:
    // `draws` scatters the link's back-off and outlives this.
    FriendsLiveLink(std::shared_ptr<friends::LiveSocketFactory> sockets,
                    friends::LiveLink::RequestMaker request, std::function<void()> heard,
                    friends::LiveLink::Clock clock, core::PCG32& draws);
    ~FriendsLiveLink();
    FriendsLiveLink(const FriendsLiveLink&) = delete;
    FriendsLiveLink& operator=(const FriendsLiveLink&) = delete;

    // Makes the link when first wanted, then hands it the conditions and its periodic step.
    void tick(const friends::LiveLinkConditions& conditions);
    // After the computer wakes (see LiveLink::reset).
    void reset();
    Friends::LinkState state() const;
    bool healthy() const { return link_ && link_->isHealthy(); }
    // None until a tick found a link wanted.
    const friends::LiveLink* link() const { return link_.get(); }

private:
    std::shared_ptr<friends::LiveSocketFactory> sockets_;
    friends::LiveLink::RequestMaker request_;
    std::function<void()> heard_;
    friends::LiveLink::Clock clock_;
    core::PCG32& draws_;
    std::unique_ptr<friends::LiveLink> link_;
};

} // namespace kobble::app
