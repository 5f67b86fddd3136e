/*
 * Keeps the list of first things to try: its wording, the record of what the user has done, and
 * the reward for finishing. Other code reports a finished task to completeStarter, which stores
 * the task's id in the settings and calls rewardStarter once the number of stored ids reaches the
 * number of tasks. A separate flag in the settings keeps the reward from being given again.
 */
#include "app/life/LiveLife.hpp"
#include "app/life/LifeSettings.hpp"

#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <algorithm>

namespace kobble::app {

std::string title(StarterTask task) {
    switch (task) {
    case StarterTask::pet: return content::L("Pet someone");
    case StarterTask::toss: return content::L("Toss a pet onto a window");
    case StarterTask::surprise: return content::L("Press Surprise me");
    case StarterTask::remind: return content::L("Set a quick reminder");
    case StarterTask::checkin: return content::L("Claim today's check-in");
    case StarterTask::hold: return content::L("Give a pet something to hold");
    case StarterTask::open: return content::L("Double-click what it holds");
    case StarterTask::later: return content::L("Ask it to bring it back later");
    }
    // The switch has no default, so a compiler can warn when a new task lacks a title; this line
    // answers a value that is none of the enumerators.
    return {};
}

std::string detail(StarterTask task) {
    switch (task) {
    case StarterTask::pet: return content::L("Click any pet on your desktop.");
    case StarterTask::toss: return content::L("Drag one up and let go over a window.");
    case StarterTask::surprise: return content::L("Something happens right now.");
    case StarterTask::remind: return content::L("Ctrl+Alt+R, then \"in 10 minutes stretch\".");
    case StarterTask::checkin: return content::L("A small gift, every day.");
    case StarterTask::hold: return content::L("A note now, or Ctrl+Alt+C for what you copied.");
    case StarterTask::open: return content::L("It opens, and the pet keeps holding it.");
    case StarterTask::later: return content::L("Right-click it › Bring it back later…");
    }
    return {};
}

void LiveLife::completeStarter(StarterTask task) {
    const AppSettings& settings = household_.settings();
    const std::string id(core::enumId(task));
    // Reporting a task again costs nothing: a stored id, or a reward already given, ends the call
    // before any settings are written.
    if (settings.starterRewarded || settings.starterDone.contains(id)) return;
    editSettings(household_, changes_, [&id](AppSettings& changed) { changed.starterDone.insert(id); });
    // The settings are read again after the edit so that the id just added is counted. With eight
    // tasks, the seventh id leaves the size at 7 and the eighth brings it to 8, which sets off the
    // reward whatever the order of the tasks.
    if (household_.settings().starterDone.size() == core::EnumIds<StarterTask>::ids.size()) rewardStarter();
}

void LiveLife::rewardStarter() {
    // The flag is set before the gift and the celebration, so a starter task reported from then on
    // stops at the check in completeStarter.
    editSettings(household_, changes_, [](AppSettings& changed) { changed.starterRewarded = true; });
    changes_.perform(
        [](episodes::HouseholdEngine& engine) {
            auto& claimed = engine.brain.household.checkIn.claimedItems;
            // Looking first keeps the reward in the claimed list once, even when the household
            // already has it.
            if (std::ranges::find(claimed, starterReward) == claimed.end()) claimed.emplace_back(starterReward);
            return episodes::EngineEvents{};
        },
        {});
    const auto out = household_.brain().household.outZida();
    for (const brain::Pet& pet : out) voice_.effect(pet.id, brain::StageEffect::confetti);
    // Every pet that is out gets confetti but only the first one speaks, so the pets do not talk
    // over each other. With no pet out, the horn below is the whole celebration.
    if (!out.empty()) voice_.speak(out.front().id, "starter.done");
    voice_.alertSound(audio::SoundEffect::horn);
}

} // namespace kobble::app
