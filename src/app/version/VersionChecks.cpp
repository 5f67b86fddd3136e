#include "app/version/VersionChecks.hpp"

#include <utility>

namespace kobble::app {

VersionCheckSurroundings::~VersionCheckSurroundings() = default;

VersionChecks::VersionChecks(std::shared_ptr<ServiceVerdicts> gate, VersionCheckSurroundings& surroundings,
                             core::Date now)
    : state_(std::make_shared<State>(State{std::move(gate), surroundings, {}, {}})), lastCheck_(now) {}

void VersionChecks::checkVersion(bool initial, core::Date now) {
    if (!state_->gate) return;
    lastCheck_ = now;
    if (initial) {
        state_->apply(state_->gate->cachedVerdict());
        state_->takeCachedSwitches();
    }
    askService();
}

void VersionChecks::checkVersionIfDue(core::Date now) {
    if (now.since(lastCheck_) < checkInterval) return;
    if (!state_->gate) return;
    lastCheck_ = now;
    askService();
}

void VersionChecks::checkNow(core::Date now) {
    if (!state_->gate || !state_->online()) return;
    lastCheck_ = now;
    missed_ = false;
    ask();
}

void VersionChecks::networkChanged(bool up, core::Date now) {
    networkDown_ = !up;
    if (!up || !missed_) return;
    missed_ = false;
    checkVersion(false, now);
}

void VersionChecks::applyVersion(const VersionVerdict& verdict) {
    state_->apply(verdict);
}

void VersionChecks::askService() {
    if (!state_->online()) return;
    if (networkDown_) {
        missed_ = true;
        return;
    }
    ask();
}

void VersionChecks::ask() {
    state_->gate->check([weak = std::weak_ptr<State>(state_)](VersionVerdict verdict) {
        const auto state = weak.lock();
        if (!state) return;
        state->apply(verdict);
        // The check kept whatever new switches verified.
        state->takeCachedSwitches();
    });
}

void VersionChecks::State::apply(const VersionVerdict& next) {
    if (next == verdict) return;
    verdict = next;
    surroundings.verdictChanged(verdict);
}

void VersionChecks::State::takeCachedSwitches() {
    ServiceSwitches cached = gate->cachedSwitches();
    if (cached == switches) return;
    switches = std::move(cached);
    surroundings.switchesChanged();
}

} // namespace kobble::app
