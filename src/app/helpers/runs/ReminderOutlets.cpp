/*
 * Passes what happens to a reminder on to the shell's notifications, the first-run checklist, the
 * desktop's task list and a pet's spoken line. A second set of outlets takes the same calls and
 * does nothing, for a caller that wants the reminders in the list alone.
 */
#include "app/helpers/runs/ReminderOutlets.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/AppShell.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/LineRequest.hpp"

#include <algorithm>
#include <optional>

namespace kobble::app {

namespace {

// Gerald confirms reminders when he is out; else the first pet out does.
std::optional<brain::Pet> confirmingPet(const brain::Household& household) {
    const auto out = household.outZida();
    const auto gerald = std::ranges::find(out, std::optional<std::string>("gerald"), &brain::Pet::templateID);
    // Returned as a copy, since the list searched is local to this function.
    if (gerald != out.end()) return *gerald;
    return out.empty() ? std::nullopt : std::optional(out.front());
}

class NoOutlets final : public ReminderOutlets {
public:
    void schedule(const std::string&, const std::string&, const std::string&, core::Date) override {}
    void withdraw(const std::string&) override {}
    void confirm(const std::string&) override {}
    void started() override {}
    void copyToTasks(const std::string&, core::Date) override {}
};

} // namespace

ReminderOutlets::~ReminderOutlets() = default;

ReminderOutlets& ReminderOutlets::none() {
    // One instance, made at the first call, can serve every caller because it holds no state.
    static NoOutlets outlets;
    return outlets;
}

void ModelReminderOutlets::schedule(const std::string& id, const std::string& title, const std::string& body,
                                    core::Date at) {
    shell_->schedule(id, title, body, at);
}

void ModelReminderOutlets::withdraw(const std::string& id) { shell_->withdraw(id); }

void ModelReminderOutlets::confirm(const std::string& when) {
    const auto doors = model_.doors();
    // With no pet out nothing is said; the reminder is set all the same.
    if (const auto pet = confirmingPet(doors.household.brain().household))
        doors.voice.speakLine(pet->id, brain::LineRequest{"remind.set", {{"when", when}}});
}

void ModelReminderOutlets::started() { life_->completeStarter(StarterTask::remind); }

void ModelReminderOutlets::copyToTasks(const std::string& title, core::Date due) {
    // Calling an empty std::function throws, so outlets made without a task copy skip the call.
    if (copyToTasks_) copyToTasks_(title, due);
}

} // namespace kobble::app
