#include "app/helpers/HelperParts.hpp"

#include "app/helpers/runs/FocusSurroundings.hpp"
#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

// Gerald confirms reminders when he is out; else the first pet out does.
std::optional<brain::Pet> confirmingPet(const brain::Household& household) {
    const auto out = household.outZida();
    const auto gerald = std::ranges::find(out, std::optional<std::string>("gerald"), &brain::Pet::templateID);
    if (gerald != out.end()) return *gerald;
    return out.empty() ? std::nullopt : std::optional(out.front());
}

QuickReminders::Outlets remindersOf(AppModel& model) {
    return {.schedule = [&model](const std::string& id, const std::string& title, const std::string& body,
                                 core::Date at) { model.services().shell->schedule(id, title, body, at); },
            .withdraw = [&model](const std::string& id) { model.services().shell->withdraw(id); },
            .later = [&model](double seconds, std::function<void()> job) { model.later(seconds, std::move(job)); },
            .confirm =
                [&model](const std::string& when) {
                    const auto pet = confirmingPet(model.engine()->brain.household);
                    if (!pet) return;
                    model.services().stage->speak(pet->id, brain::LineRequest{"remind.set", {{"when", when}}}, 0,
                                                  std::nullopt, SoundReason::ambient);
                },
            .started = [&model] { model.services().life->completeStarter(StarterTask::remind); }};
}

} // namespace

HelperParts modelHelperParts(AppModel& model) {
    return {.runs =
                [&model](FocusRuns::Centre centre) {
                    return std::make_unique<FocusRuns>(model.doors(), std::make_unique<ModelFocusSurroundings>(model),
                                                       std::move(centre));
                },
            .reminders = remindersOf(model),
            .tips = true};
}

} // namespace kobble::app
