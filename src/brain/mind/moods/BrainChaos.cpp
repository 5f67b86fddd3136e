#include "brain/mind/Brain.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::brain {

namespace {

constexpr double faintestHeat = 0.05; // below this the heat counts as gone
constexpr double risingFor = 60;      // seconds a stage rise shows as rising

} // namespace

double Brain::chaosHeat(std::optional<core::Date> at) const {
    if (!(chaosHeatValue > 0) || !chaosHeatAt) return 0;
    const double elapsed = std::max(0.0, at.value_or(now()).since(*chaosHeatAt));
    const double heat = chaosHeatValue * std::exp2(-elapsed / chaosHalfLife);
    return heat < faintestHeat ? 0 : heat;
}

int Brain::chaosLevel(double heat) {
    return static_cast<int>(std::ranges::count_if(chaosSteps, [&](double step) { return heat >= step; }));
}

std::string Brain::chaosLabel(int level) {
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

bool Brain::chaosRising() const {
    return chaosGainedAt && now().since(*chaosGainedAt) < risingFor && chaosLevel() >= chaosShown;
}

BrainEvents Brain::addChaos(double amount) {
    // Also refuses NaN: heat that cannot decay would never let the household calm down.
    if (!(amount > 0)) return {};
    const core::Date at = now();
    chaosHeatValue = std::min(chaosHeat(at) + amount, chaosCap);
    chaosHeatAt = at;
    return syncChaos();
}

BrainEvents Brain::syncChaos() {
    const int level = chaosLevel();
    const int old = chaosShown;
    if (level == old) return {};
    chaosShown = level;
    if (level > old) chaosGainedAt = now();
    return {event::ChaosChanged{level, old}};
}

BrainEvents Brain::debugChaos(int level) {
    chaosHeatValue = level < 1 ? 0 : chaosSteps[static_cast<std::size_t>(std::min(level, chaosStars) - 1)] + 0.01;
    chaosHeatAt = chaosHeatValue > 0 ? std::optional{now()} : std::nullopt;
    return syncChaos();
}

} // namespace kobble::brain
