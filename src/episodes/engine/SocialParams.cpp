/*
 * Supplies the words a spoken surprise needs: a topic, a gift, the names of its cast and, where
 * there is one, a crew name. The type's prefix decides whether anything happens; other types
 * return with the params untouched. Random choices go through the brain's "surprise" roll, with a
 * fixed phrase when a pick yields nothing.
 */
#include "brain/group/GroupLife.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/SurpriseCasting.hpp"
#include "episodes/engine/SurpriseFamilies.hpp"

#include <algorithm>
#include <array>
#include <set>

namespace kobble::episodes {
namespace {

constexpr std::array<std::string_view, 5> kSpokenKinds{"chat.", "crew.", "play.", "phone.", "tax."};

const std::vector<std::string>& listOr(const std::optional<std::vector<std::string>>& list) {
    // Static, so the reference handed back for a missing list stays valid after the return.
    static const std::vector<std::string> none;
    return list ? *list : none;
}

} // namespace

void SocialSurprises::addParams(Params& params, const std::string& type, const Roles& roles, brain::Brain& brain) {
    if (std::ranges::none_of(kSpokenKinds, [&](std::string_view kind) { return type.starts_with(kind); })) return;
    const content::SurpriseCatalog& catalog = brain.content->surprises;
    const auto& topics = listOr(catalog.chatTopics);
    const auto& gifts = listOr(catalog.gifts);
    params["topic"] = brain.roll("surprise", [&](core::PCG32& g) { return g.pick(topics); }).value_or(content::LPK("the sunny spot"));
    params["gift"] = brain.roll("surprise", [&](core::PCG32& g) { return g.pick(gifts); }).value_or(content::LPK("a shiny pebble"));
    casting::nameCast(params, roles, brain);

    if (type == "crew.form") {
        // A crew about to form takes a catalog name no existing crew bears, or "The Crew" when
        // none is left. Returning here keeps the lookup below from replacing it.
        std::set<std::string> taken;
        for (const brain::Crew& crew : brain::group::crews(brain)) taken.insert(crew.name);
        std::vector<std::string> free;
        std::ranges::copy_if(listOr(catalog.crewNames), std::back_inserter(free),
                             [&](const std::string& name) { return !taken.contains(name); });
        params["crew"] = brain.roll("surprise", [&](core::PCG32& g) { return g.pick(free); }).value_or("The Crew");
        return;
    }
    // Other types take the name of the crew that role a belongs to; if a has none, the key is left
    // alone.
    if (const auto a = roles.find("a"); a != roles.end())
        if (const auto crew = brain::group::crew(brain, a->second)) params["crew"] = crew->name;
}

} // namespace kobble::episodes
