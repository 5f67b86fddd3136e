/*
 * Lets a pet with a strong enough grudge start a case report against another. Each tick gathers
 * the reporter and accused pairs that qualify, draws one pair weighted by grudge, and then draws
 * whether that pair really files. The checks that rule a case out come first, so a tick without
 * leads makes neither draw.
 */
#include "brain/justice/Justice.hpp"
#include "episodes/engine/SurpriseCasting.hpp"

namespace kobble::episodes {
namespace {

// At most one new case every three hours, counted from the latest filing.
constexpr double kCaseSpacing = 3 * 3600;
// Multiplied by the grudge and the tick's scale: a grudge of 1.5 at scale 3 gives 1.5 * 3 * 0.02 =
// 0.09. The product is capped at 1.
constexpr double kChancePerGrudge = 0.02;

struct Lead {
    core::Uuid reporter;
    core::Uuid accused;
    brain::CaseLead lead;
};

} // namespace

brain::BrainEvents CaseDirector::tick(brain::Brain& brain, double scale) const {
    if (!SurpriseDirector::allowed(brain)) return {};
    const std::vector<brain::Pet> pets = brain::justice::freeOutZida(brain);
    if (pets.size() < 2) return {};
    const core::Date now = brain.now();
    for (const brain::PetCase& filed : brain::justice::cases(brain))
        if (now.since(filed.filedAt) < kCaseSpacing) return {};

    std::vector<std::pair<std::size_t, double>> byGrudge;
    std::vector<Lead> leads;
    for (const brain::Pet& reporter : pets)
        for (const brain::Pet& accused : pets) {
            if (accused.id == reporter.id) continue;
            const double grudge = brain::justice::grudgeStrength(brain, reporter.id, accused.id);
            if (grudge < casting::leadingGrudge || !brain::justice::canFile(brain, reporter.id, accused.id)) continue;
            const auto found = brain::justice::caseLeads(brain, reporter.id, accused.id);
            if (found.empty() || !brain::justice::prefersToTell(reporter)) continue;
            // The weight is stored under the index the lead is about to get, so this must run
            // before the push_back.
            byGrudge.emplace_back(leads.size(), grudge);
            leads.push_back({reporter.id, accused.id, found.front()});
        }
    if (leads.empty()) return {};
    const auto chosen = brain.roll("cases", [&](core::PCG32& generator) { return generator.weighted(byGrudge); });
    if (!chosen) return {};
    const Lead& lead = leads[*chosen];
    const double chance =
        std::min(1.0, brain::justice::grudgeStrength(brain, lead.reporter, lead.accused) * scale * kChancePerGrudge);
    if (!brain.roll("cases", [&](core::PCG32& generator) { return generator.chance(chance); })) return {};
    return brain::justice::startCaseReport(brain, lead.reporter, lead.accused, lead.lead);
}

} // namespace kobble::episodes
