#include "brain/belongings/Belongings.hpp"
#include "episodes/engine/SurpriseDirectors.hpp"

namespace kobble::episodes {

namespace {

constexpr double afterHelperAlert = 600;
constexpr double afterSurprise = 480;
constexpr double afterSurpriseUnhinged = 180;

} // namespace

bool SurpriseDirector::allowed(const brain::Brain& brain) {
    const brain::BrainContext& context = brain.context;
    if (!context.available || context.blocked || context.focusActive) return false;
    if (brain.household.fight || !brain.activeSurprises.empty()) return false;
    const core::Date now = brain.now();
    if (context.lastHelperAlertAt && now.since(*context.lastHelperAlertAt) < afterHelperAlert) return false;
    const double spacing =
        brain.household.chaos == brain::ChaosLevel::unhinged ? afterSurpriseUnhinged : afterSurprise;
    return !brain.household.lastSurpriseAt || now.since(*brain.household.lastSurpriseAt) >= spacing;
}

brain::BrainEvents LoanDirector::tick(brain::Brain& brain) const {
    if (!SurpriseDirector::allowed(brain)) return {};
    return brain::belongings::lateLoanTick(brain);
}

} // namespace kobble::episodes
