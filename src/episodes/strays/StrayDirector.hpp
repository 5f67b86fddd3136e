#pragma once

#include "brain/mind/Brain.hpp"
#include "content/catalogs/pets/StrayCatalog.hpp"
#include "episodes/engine/EngineEvent.hpp"

#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace kobble::episodes {

// Plans and steps the stray visitors: on two pet days of every household week one stray from the
// catalog comes by at a random minute between 10:00 and 18:00, may be fed three times, may then
// ask to move in, and leaves at the midnight that ends its day. Stateless: the visit and the
// return days live in the household. Every operation is safe at any time; when its conditions do
// not hold it changes nothing and reports nothing.
struct StrayDirector {
    static constexpr std::string_view weekStream = "stray-week";
    static constexpr std::string_view visitStream = "visitor";
    static constexpr int maxFeeds = 3;
    static constexpr double moveInChance = 0.6;
    static constexpr double joinedTrust = 6;

    // The day indexes (0 to 6) of the week's two stray days; fixed by the household and the week.
    static std::set<int> strayDays(int week, const brain::Brain& brain);
    static bool isStrayDay(int day, const brain::Brain& brain);
    // The strays that may come: those due back when any are, otherwise every stray not living
    // in the household, in catalog order.
    static std::vector<content::StrayDefinition> candidates(const brain::Brain& brain);
    // The stray of the current visit (also one that is over); none without a visit or when the
    // catalog no longer has it.
    static std::optional<content::StrayDefinition> definition(const brain::Brain& brain);

    static void planToday(brain::Brain& brain);
    static EngineEvents tick(brain::Brain& brain);
    static EngineEvents feed(brain::Brain& brain);
    static EngineEvents shoo(brain::Brain& brain);
    static EngineEvents acceptMoveIn(brain::Brain& brain);
};

} // namespace kobble::episodes
