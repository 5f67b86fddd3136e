/*
 * Starts a show by its id and tells the latest ones, both in localized sentences. start() checks
 * the speed, then the id, then whether a plan can be made, then whether the stage accepts it, and
 * answers with the words for the first step that fails. The random generator is handed over only
 * at the planning step, so a wrong speed or id leaves it as it was.
 */
#include "app/glue/shows/ShowDesk.hpp"

#include "app/shows/ShowNight.hpp"
#include "brain/group/shows/ShowPlanner.hpp"
#include "content/text/Localization.hpp"
#include "stage/hooks/ShowEngine.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::app {
namespace {

using content::L;

// A record can name a show that the catalogue does not have; its id then stands in for the name.
std::string nameOf(const content::ShowCatalog& catalog, const std::string& id) {
    const content::ShowDefinition* show = catalog.show(id);
    return show != nullptr ? L(show->name) : id;
}

// Winners who are not in the household are left out. If none remain the result is empty, and
// recent() then leaves out "won by".
std::string winnersOf(const brain::Household& household, const std::vector<core::Uuid>& winners) {
    std::string names;
    for (const core::Uuid& id : winners)
        if (const brain::Pet* pet = household.pet(id)) names += (names.empty() ? "" : ", ") + pet->name;
    return names;
}

std::string showIds(const content::ShowCatalog& catalog) {
    std::string ids;
    for (const content::ShowDefinition& show : catalog.shows)
        ids += (ids.empty() ? "" : ", ") + show.id;
    return ids;
}

// The stage's refusal, as the user is told it.
std::string refusalWords(const std::optional<std::string>& why) {
    // Only the start of the reason is compared, so whatever detail follows it does not matter. A
    // missing or unknown reason gets the general sentence.
    const std::string reason = why.value_or("");
    if (reason.starts_with("busy")) return L("The stage is busy; try again in a moment.");
    if (reason.starts_with("no stage")) return L("None of the show's cast is out on the desktop.");
    if (reason.starts_with("too narrow")) return L("There is no floor wide enough for a show.");
    return L("The show could not start.");
}

} // namespace

std::expected<std::string, std::string> ShowDesk::start(const brain::Household& household,
                                                        const content::ShowCatalog& catalog,
                                                        stage::ShowEngine& stage, core::PCG32& rng,
                                                        std::string_view id, bool full, double speed,
                                                        const brain::ShowFacts& facts) {
    // The finite test is needed for NaN, which both comparisons would let pass. The limits
    // themselves, 0.25 and 10, are allowed.
    if (!std::isfinite(speed) || speed < slowest || speed > fastest)
        return std::unexpected(L("The speed is a number from 0.25 to 10."));
    const content::ShowDefinition* show = catalog.show(id);
    if (show == nullptr) {
        // With an empty catalogue there is nothing to list, so the shorter sentence is used.
        const std::string ids = showIds(catalog);
        if (ids.empty()) return std::unexpected(L("There is no show by that name."));
        return std::unexpected(L("There is no show by that name. The shows are: {ids}.", {{"ids", ids}}));
    }
    const auto plan = brain::ShowPlanner::plan(*show, ShowNight::showCast(household), household, full, facts, rng);
    if (!plan)
        return std::unexpected(
            L("Not enough of the pets are free to put on {show}.", {{"show", L(show->name)}}));
    // The reason is asked for straight after the refusal. By then the plan may have moved `rng`
    // on, though no show started.
    if (!stage.playShow(*plan, false, speed)) return std::unexpected(refusalWords(stage.showRefusal()));
    return L("Curtain up: {show}!", {{"show", L(show->name)}});
}

std::string ShowDesk::recent(const brain::Household& household, const content::ShowCatalog& catalog) {
    // Gives `records` a list to refer to when the household has no show data; being static, it
    // outlives the reference.
    static const std::vector<brain::ShowRecord> none;
    const auto& records = household.shows ? household.shows->records : none;
    if (records.empty()) return L("The pets have not put on a show yet.");
    std::string lines;
    // Walks from the back, where the newest record is. With eight records it tells indexes 7 down
    // to 3, with two it tells both.
    for (auto it = records.rbegin(); it != records.rend() && it - records.rbegin() < static_cast<long>(told); ++it) {
        const std::string winners = winnersOf(household, it->winners);
        const std::string name = nameOf(catalog, it->show);
        lines += (lines.empty() ? "" : "\n") +
                 (winners.empty() ? L("{show}, day {day}", {{"show", name}, {"day", content::LN(it->day)}})
                                  : L("{show}, day {day}: won by {winners}",
                                      {{"show", name}, {"day", content::LN(it->day)}, {"winners", winners}}));
    }
    return lines;
}

} // namespace kobble::app
