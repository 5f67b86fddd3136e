/*
 * Offers the giggling surprise for two or three pets. candidate() checks readiness and weight
 * before it has casts() build the weighted groups, and a forced request may fall back to pets that
 * are not in each other's company.
 */
#include "brain/justice/Justice.hpp"
#include "brain/mind/story/Giggles.hpp"
#include "episodes/engine/SurpriseCasting.hpp"
#include "episodes/engine/SurpriseFamilies.hpp"

namespace kobble::episodes {

using namespace casting;

namespace {

constexpr std::string_view kGigglers[]{"sneaky", "playful", "loud", "friendly"};
constexpr std::string_view kAudience[]{"playful", "friendly", "oddball"};
constexpr double kTrioShare = 0.6;

} // namespace

GiggleSurprise::GiggleSurprise(const brain::Brain& brain, Weight weight)
    : SurpriseFamily(brain, brain::justice::freeOutZida(brain), std::move(weight)) {}

std::optional<Candidate> GiggleSurprise::candidate(bool forced) const {
    if (pets_.size() < 2 || !brain::giggles::ready(brain_, forced)) return std::nullopt;
    const std::string type(brain::giggles::type);
    const double w = weight_(type);
    // Written as a negation so that a NaN weight is turned away too.
    if (!(w > 0)) return std::nullopt;
    Casts found = casts(true);
    if (found.empty() && forced) found = casts(false);
    if (found.empty()) return std::nullopt;
    return Candidate{.type = type, .weight = w, .options = std::move(found)};
}

Casts GiggleSurprise::casts(bool requiringCompany) const {
    Casts found;
    const auto company = [&](const brain::Pet& x, const brain::Pet& y) {
        return !requiringCompany || brain::giggles::company(brain_.household, x.id, y.id);
    };
    for (const brain::Pet& a : pets_)
        for (const brain::Pet& b : pets_) {
            if (a.id == b.id || !company(a, b)) continue;
            // Affinity 20 gives (20 + 60) / 100 = 0.8 before the boosts; from -30 downwards the
            // floor of 0.3 holds, so pets that dislike each other can still be cast.
            const double base =
                std::max(0.3, (affinity(brain_, a, b) + 60) / 100) * boost(a, kGigglers, 1.6) * boost(b, kAudience, 1.3);
            found.emplace_back(roles(a, b), base);
            // A trio takes its weight from a and b alone, so c's traits do not count. Swapping b
            // and c gives a separate entry with its own weight.
            for (const brain::Pet& c : pets_)
                if (c.id != a.id && c.id != b.id && company(a, c) && company(b, c))
                    found.emplace_back(roles(a, b, c), base * kTrioShare);
        }
    return found;
}

} // namespace kobble::episodes
