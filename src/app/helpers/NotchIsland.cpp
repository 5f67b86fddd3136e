/*
 * Picks the one model the island gets and builds the one for a timed run. Control enters at
 * choose, which takes the run first and otherwise tries the offers until one answers; runIsland
 * turns the run's dates into texts and a fraction, while runPet and agentPet share one search
 * through the household. Nothing is kept between calls, so the texts are as fresh as the date
 * passed in.
 */
#include "app/helpers/NotchIsland.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

// One pass finds the template's pet or, failing that, the first pet out of whatever template, so a
// result alone does not prove a match. The pointer leads into `household` and lasts no longer than
// its list.
const brain::Pet* outOfTemplate(const brain::Household& household, std::string_view templateID) {
    const brain::Pet* first = nullptr;
    for (const auto& pet : household.zida) {
        if (!pet.status.is<brain::PetStatus::Out>()) continue;
        if (pet.templateID == templateID) return &pet;
        if (first == nullptr) first = &pet;
    }
    return first;
}

} // namespace

const brain::Pet* NotchIsland::runPet(const brain::Household& household) {
    const brain::Pet* first = outOfTemplate(household, "tabs");
    // The search may have fallen back to another pet, so the template is checked again before the
    // resident is passed over.
    if (first != nullptr && first->templateID == "tabs") return first;
    if (household.residentPetID) {
        if (const auto* resident = household.pet(*household.residentPetID)) return resident;
    }
    return first;
}

const brain::Pet* NotchIsland::agentPet(const brain::Household& household) {
    return outOfTemplate(household, "admiral");
}

scene::NotchIslandModel NotchIsland::runIsland(const helpers::HelperState::Focus& run, core::Date now,
                                               std::optional<render::PetLook> pet) {
    using content::L;
    // A paused run is measured at its pause, which makes the time and the progress stand still.
    const core::Date at = run.pausedAt.value_or(now);
    const double remaining = std::max(0.0, run.endsAt.since(at));
    // At least one second, so the division below never meets zero. With 1500 seconds in total and
    // 375 left, progress is 1 - 0.25 = 0.75.
    const double total = std::max(1.0, run.endsAt.since(run.startedAt));
    const std::string time = helpers::Format::duration(remaining);
    const std::string round = helpers::digits(run.round);
    const std::string rounds = helpers::digits(run.rounds);
    std::string title;
    std::string compactDetail;
    if (!run.isStudy) {
        title = L("Focus \u00b7 {time}", {{"time", time}});
        compactDetail = L("focus");
    } else if (run.onBreak) {
        title = L("Break \u00b7 {time}", {{"time", time}});
        compactDetail = L("break");
    } else {
        title = L("Round {round} of {rounds} \u00b7 {time}", {{"round", round}, {"rounds", rounds}, {"time", time}});
        compactDetail = L("round {round}/{rounds}", {{"round", round}, {"rounds", rounds}});
    }
    const bool paused = run.pausedAt.has_value();
    return scene::NotchIslandModel{
        .title = std::move(title),
        .detail = paused ? std::optional(L("Paused")) : std::nullopt,
        .progress = std::clamp(1 - remaining / total, 0.0, 1.0),
        .pet = std::move(pet),
        .mood = paused ? core::Mood::sad : core::Mood::neutral,
        .compact = time,
        .compactDetail = paused ? L("paused") : compactDetail,
    };
}

std::optional<scene::NotchIslandModel> NotchIsland::choose(
    bool shown, const std::optional<helpers::HelperState::Focus>& run, core::Date now,
    const std::function<std::optional<render::PetLook>()>& runPetLook, const Offers& offers) {
    if (!shown) return std::nullopt;
    if (run) return runIsland(*run, now, runPetLook());
    for (const Offer* offer : {&offers.flight, &offers.score, &offers.agent}) {
        // Calling an empty std::function throws, so an offer that was not set is passed over.
        if (!*offer) continue;
        if (auto island = (*offer)()) return island;
    }
    return std::nullopt;
}

} // namespace kobble::app
