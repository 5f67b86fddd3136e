#include "signals/awake/AwakeSession.hpp"

namespace kobble::signals {

namespace {

// A request of the user's wins over work, and downloads win over agents.
std::optional<AwakeKind> wanted(const AwakeInputs& inputs) {
    if (inputs.manualUntil && *inputs.manualUntil > inputs.now) return AwakeKind::manual;
    if (!inputs.automatic) return std::nullopt;
    if (inputs.downloads > 0) return AwakeKind::download;
    if (inputs.agents > 0) return AwakeKind::agent;
    return std::nullopt;
}

} // namespace

std::optional<AwakeEnd> AwakeSession::limit(AwakeKind kind, const AwakeInputs& inputs,
                                            std::optional<core::Date> since) {
    const bool manual = kind == AwakeKind::manual;
    const PowerState& power = inputs.power;
    // On the adapter neither the battery level nor the power profile matters.
    if (power.hasBattery && power.onBattery) {
        if (power.level < (manual ? manualBatteryFloor : batteryFloor)) return AwakeEnd::lowBattery;
        if (!manual && power.lowPowerMode) return AwakeEnd::lowPowerMode;
    }
    if (inputs.thermal > ThermalLevel::fair) return AwakeEnd::tooHot;
    if (since && inputs.now.since(*since) > (manual ? longestManual : longestAutomatic))
        return AwakeEnd::tooLong;
    return std::nullopt;
}

AwakeSession::Change AwakeSession::update(const AwakeInputs& inputs) {
    const auto kind = wanted(inputs);
    if (kind) lastWork_ = inputs.now;
    if (kind && (!suppressed_ || (*kind == AwakeKind::manual && askedByHand_))) return hold(*kind, inputs);
    if (holding_ == AwakeKind::manual) return end(AwakeEnd::manualEnded, false);
    if (kind) return Unchanged{}; // suppressed
    if (!holding_) {
        suppressed_ = false; // a step without work is where a suppression ends
        return Unchanged{};
    }
    if (lastWork_ && inputs.now.since(*lastWork_) < grace) {
        if (const auto cut = limit(*holding_, inputs, since_)) return end(*cut, true);
        return Unchanged{};
    }
    return end(AwakeEnd::workEnded, false);
}

AwakeSession::Change AwakeSession::letGo() {
    if (!holding_) return Unchanged{};
    return end(holding_ == AwakeKind::manual ? AwakeEnd::manualEnded : AwakeEnd::workEnded, true);
}

AwakeSession::Change AwakeSession::hold(AwakeKind kind, const AwakeInputs& inputs) {
    if (const auto cut = limit(kind, inputs, since_)) {
        const bool wasHolding = holding_.has_value();
        const Change stopped = end(*cut, true);
        return wasHolding ? stopped : Unchanged{};
    }
    if (holding_ == kind) return Unchanged{};
    const bool switching = holding_.has_value();
    holding_ = kind;
    keepsScreen_ = kind == AwakeKind::manual && inputs.manualKeepsScreen;
    if (switching) return Switched{kind};
    since_ = inputs.now;
    return Started{kind, keepsScreen_};
}

AwakeSession::Change AwakeSession::end(AwakeEnd why, bool suppress) {
    holding_.reset();
    since_.reset();
    keepsScreen_ = false;
    // A hold asked for by hand during a suppression leaves it in place.
    suppressed_ = suppressed_ || suppress;
    askedByHand_ = false;
    return Stopped{why};
}

} // namespace kobble::signals
