/*
 * Registers one read-only debug verb that joins the titles of the island's alert and standing
 * content into one line of text.
 */
#include "stage/island/debug/IslandDebugVerbs.hpp"

#include "stage/island/StageIsland.hpp"

namespace kobble::stage {

// The handler captures island by reference, so the island must outlive the registered verb.
void addIslandDebugVerbs(core::debug::DebugVerbs& verbs, const StageIsland& island) {
    verbs.add({"island", "island   the island's alert and standing content, such as alert: LH123 took off",
               [&island](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   if (!island.showing()) return std::string("The island shows nothing.");
                   std::string said;
                   if (const auto& alert = island.alert()) said = "alert: " + alert->model.title;
                   // With both present the answer reads "alert: A; standing: B"; with one of them
                   // the separator is left out.
                   if (const auto& standing = island.standing())
                       said += (said.empty() ? "" : "; ") + std::string("standing: ") + standing->title;
                   return said;
               }});
}

} // namespace kobble::stage
