#include "brain/justice/Justice.hpp"
#include "episodes/engine/SurpriseCasting.hpp"

namespace kobble::episodes {

using namespace casting;

namespace {

constexpr std::string_view kGigglers[]{"sneaky", "playful", "loud", "friendly"};
constexpr std::string_view kAudience[]{"playful", "friendly", "oddball"};
constexpr double kTrioShare = 0.6;

Casts giggles(const brain::Brain& brain, const std::vector<brain::Pet>& pets, bool requiringCompany) {
    Casts casts;
    const auto company = [&](const brain::Pet& x, const brain::Pet& y) {
        return !requiringCompany || brain.giggleCompany(x.id, y.id);
    };
    for (const brain::Pet& a : pets)
        for (const brain::Pet& b : pets) {
            if (a.id == b.id || !company(a, b)) continue;
            const double base =
                std::max(0.3, (affinity(brain, a, b) + 60) / 100) * boost(a, kGigglers, 1.6) * boost(b, kAudience, 1.3);
            casts.emplace_back(roles(a, b), base);
            for (const brain::Pet& c : pets)
                if (c.id != a.id && c.id != b.id && company(a, c) && company(b, c))
                    casts.emplace_back(roles(a, b, c), base * kTrioShare);
        }
    return casts;
}

} // namespace

std::optional<Candidate> SurpriseDirector::giggleCandidate(const brain::Brain& brain, bool forced, const Weight& weight) {
    const std::vector<brain::Pet> pets = brain::justice::freeOutZida(brain);
    if (pets.size() < 2 || !brain.giggleReady(forced)) return std::nullopt;
    const std::string type(brain::Brain::gigglesType);
    const double w = weight(type);
    if (!(w > 0)) return std::nullopt;
    Casts casts = giggles(brain, pets, true);
    if (casts.empty() && forced) casts = giggles(brain, pets, false);
    if (casts.empty()) return std::nullopt;
    return Candidate{.type = type, .weight = w, .options = std::move(casts)};
}

} // namespace kobble::episodes
