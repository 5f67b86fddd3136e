#include "brain/mind/moods/ChaosHeat.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::brain {

namespace {

constexpr double faintestHeat = 0.05; // below this the heat counts as gone
constexpr double risingFor = 60;      // seconds a stage rise shows as rising

} // namespace

double ChaosHeat::heat(core::Date at) const {
    if (!(value_ > 0) || !at_) return 0;
    const double elapsed = std::max(0.0, at.since(*at_));
    const double left = value_ * std::exp2(-elapsed / halfLife);
    return left < faintestHeat ? 0 : left;
}

int ChaosHeat::level(double heat) {
    return static_cast<int>(std::ranges::count_if(steps, [&](double step) { return heat >= step; }));
}

std::string ChaosHeat::label(int level) {
    switch (level) {
    case 0:
        // A household's quiet, worded apart from a calm pet or the calm setting.
        return content::L("chaos|Calm");
    case 1:
        return content::L("Stirring");
    case 2:
        return content::L("Rowdy");
    case 3:
        return content::L("Wild");
    case 4:
        return content::L("Mayhem");
    default:
        return content::L("Total chaos");
    }
}

bool ChaosHeat::rising(core::Date now) const {
    return gainedAt_ && now.since(*gainedAt_) < risingFor && level(heat(now)) >= shown_;
}

BrainEvents ChaosHeat::add(double amount, core::Date now) {
    // Also refuses NaN: heat that cannot decay would never let the household calm down.
    if (!(amount > 0)) return {};
    value_ = std::min(heat(now) + amount, cap);
    at_ = now;
    return sync(now);
}

BrainEvents ChaosHeat::sync(core::Date now) {
    const int current = level(heat(now));
    const int old = shown_;
    if (current == old) return {};
    shown_ = current;
    if (current > old) gainedAt_ = now;
    return {event::ChaosChanged{current, old}};
}

BrainEvents ChaosHeat::force(int level, core::Date now) {
    value_ = level < 1 ? 0 : steps[static_cast<std::size_t>(std::min(level, stars) - 1)] + 0.01;
    at_ = value_ > 0 ? std::optional{now} : std::nullopt;
    return sync(now);
}

void ChaosHeat::settle(core::Date now) {
    if (value_ > 0 && heat(now) == 0) {
        value_ = 0;
        at_.reset();
    }
}

} // namespace kobble::brain
