#pragma once

#include "app/version/ServiceVerdicts.hpp"
#include "core/time/Date.hpp"

#include <memory>

namespace kobble::app {

// What the model does with the checks' results, and whether it may ask.
class VersionCheckSurroundings {
public:
    virtual ~VersionCheckSurroundings();

    // Whether the network may be used now.
    virtual bool networkAllowed() const = 0;
    // The verdict changed: hide or show the pets and open or close the update window.
    virtual void verdictChanged(const VersionVerdict& verdict) = 0;
    // New switches were stored: apply the coming-soon marks, then update the sources.
    virtual void switchesChanged() = 0;
};

// Keeps the verdict on this version and the service's switches current: from the stored policy at
// start, then from the service every hour, whenever the user goes online, and when the network
// comes back after a check it missed.
class VersionChecks {
public:
    static constexpr double checkInterval = 3600; // seconds

    // `gate` is none for a build that makes no version checks; `now` is when the model was built.
    // `surroundings` outlive the checks.
    VersionChecks(std::shared_ptr<ServiceVerdicts> gate, VersionCheckSurroundings& surroundings, core::Date now);

    // At start (`initial`) the stored verdict and switches apply at once, before any request.
    void checkVersion(bool initial, core::Date now);
    // Once a minute and after waking: a check when the last one began an hour ago or more.
    // The time moves on offline too, so coming back online does not set off a burst.
    void checkVersionIfDue(core::Date now);
    // Going online: a regular check, at once, even where the network was said to be down: the
    // user asked for the network, and a request that cannot go simply fails.
    void checkNow(core::Date now);
    // The computer lost or regained its network. While it is down no check is sent, since none
    // could be answered; the first that fell in that time is sent when the network comes back,
    // which is therefore at most once per check missed: once an hour.
    void networkChanged(bool up, core::Date now);

    void applyVersion(const VersionVerdict& verdict);

    const VersionVerdict& verdict() const { return state_->verdict; }
    const ServiceSwitches& switches() const { return state_->switches; }
    core::Date lastCheck() const { return lastCheck_; }

private:
    // Shared with checks in flight, which end quietly once the checks are gone.
    struct State {
        std::shared_ptr<ServiceVerdicts> gate;
        VersionCheckSurroundings& surroundings;
        VersionVerdict verdict;
        ServiceSwitches switches;

        void apply(const VersionVerdict& verdict);
        void takeCachedSwitches();
        bool online() const { return surroundings.networkAllowed(); }
    };

    void askService();
    void ask();

    std::shared_ptr<State> state_;
    core::Date lastCheck_;
    bool networkDown_ = false;
    bool missed_ = false; // a check fell while the network was down
};

} // namespace kobble::app
