// Which onlooker, if any, phones the police when a chase or a wreck gets out of hand. Reads the
// brain only; draws from the caller's generator.
#include "brain/mind/moods/Simmers.hpp"
#include "brain/opps/Opps.hpp"
#include "brain/opps/OppSteps.hpp"

#include "brain/justice/Justice.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/Trouble.hpp"

#include <algorithm>

namespace kobble::brain::opps {
namespace {

constexpr double mostCallChance = 0.85;

// Nothing else is going on that a police visit would trample.
bool mayCall(const Brain& brain, const Trouble& trouble) {
    if (trouble.kind != TroubleKind::chase && trouble.kind != TroubleKind::wreck) return false;
    if (isGame(brain, trouble)) return false;
    const BrainContext& context = brain.context;
    if (context.blocked || context.focusActive || context.zidaHidden) return false;
    return brain.activeSurprises.empty() && !brain.household.fight && justice::stoolsInUse(brain).empty();
}

} // namespace

std::optional<core::Uuid> policeCaller(const Brain& brain, const Trouble& trouble,
                                       const std::vector<core::Uuid>& among, core::PCG32& rng) {
    if (!mayCall(brain, trouble)) return std::nullopt;
    std::vector<std::pair<core::Uuid, double>> weights;
    for (const core::Uuid& id : bystanderCandidates(brain, among, trouble)) {
        if (simmers::isApart(brain, id) || !justice::canFile(brain, id, trouble.culprit)) continue;
        const Pet* pet = brain.household.pet(id);
        if (pet == nullptr) continue;
        const double lean = std::max(bystanderLean(brain, id, trouble), 0.0);
        weights.emplace_back(id, (lean / fullLean + 1) * justice::callsPolice(*pet));
    }
    if (weights.empty()) return std::nullopt;
    const auto picked = rng.weighted(weights);
    const Pet* caller = picked ? brain.household.pet(*picked) : nullptr;
    if (caller == nullptr) return std::nullopt;

    if (callChance(brain, *caller, trouble) > rng.unit()) return caller->id;
    return std::nullopt;
}

double callChance(const Brain& brain, const Pet& caller, const Trouble& trouble) {
    const int stage = Brain::chaosLevel(brain.chaosHeat(brain.now()));
    const double kindFactor = trouble.kind == TroubleKind::wreck ? 0.55 : 0.35;
    return std::min(mostCallChance, oppChaosFactor(brain.household.chaos) * justice::callsPolice(caller) * kindFactor *
                                        (1 + 0.1 * std::max(stage - 2, 0)));
}

} // namespace kobble::brain::opps
