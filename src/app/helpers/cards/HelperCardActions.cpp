/*
 * Turns a pressed card button into its effect. The press ends the alert at the centre, then the
 * button's id picks one branch: snooze, open something through the shell, or ask the helpers or
 * the stage to act. Ids that no branch knows go to the action table.
 */
#include "app/helpers/cards/HelperCards.hpp"

#include "app/helpers/Helpers.hpp"
#include "app/services/shell/AppShell.hpp"
#include "brain/time/BrainClock.hpp"
#include "core/Log.hpp"
#include "helpers/centre/HelperCenter.hpp"

#include <cmath>
#include <cstdio>

namespace kobble::app {

namespace {

// Empty both when the parameter is missing and when its text does not parse as an id, so callers
// need one check.
std::optional<core::Uuid> uuidParam(const helpers::HelperAlert& alert, const std::string& name) {
    const auto found = alert.params.find(name);
    return found == alert.params.end() ? std::nullopt : core::Uuid::parse(found->second);
}

bool opensLink(std::string_view id) { return id == "join" || id == "open" || id == "openLink"; }

} // namespace

void HelperCards::cardAction(const helpers::HelperAlert& alert, const helpers::CardAction& action) {
    auto& helpers = around_->helpers();
    helpers.dismissed(alert.id);
    const std::string_view id = action.id;
    core::log(core::LogLevel::info, "helpers", "\"" + action.id + "\" pressed on a card of " + alert.helper);
    // Snoozing works from the alert passed in, since the centre has already been told it is
    // dismissed.
    if (helpers::HelperCenter::isSnooze(id)) {
        (void)helpers.snooze(alert, id); // a snooze id always snoozes
        return;
    }
    // Must stand before the link branch: "open" is also a link id, and there the agent's entry
    // name would go to openURL.
    if (alert.helper == "agent" && id == "open") {
        // The agent's card carries its terminal's installed desktop entry, never an address.
        if (action.url) shell_->openApplication({*action.url + ".desktop"});
    } else if (opensLink(id)) {
        if (action.url) shell_->openURL(*action.url);
    } else if (id == "showWatch" || id == "showSkip") {
        stage_->showCard(alert, id);
    } else if (id == "take5") {
        helpers.startBreak();
    } else if (id == "start") {
        // Only the homework and exam cards offer a study run.
        if (alert.helper == "hw" || alert.helper == "exam") helpers.startStudy();
    } else if (id == "pause") {
        helpers.togglePauseFocus();
    } else if (id == "end") {
        helpers.endFocus(true);
    } else if (id == "done") {
        // Without a readable reminder id the press has ended the alert and marks nothing done.
        if (const auto reminder = uuidParam(alert, "reminderID")) helpers.markReminderDone(*reminder);
    } else if (id == "quietEarlier") {
        quietFromNow();
    } else {
        // Any other button ("dismiss", "learnDone", ...) only ends the alert.
        table_.run(alert, action);
    }
}

// The helper quiet hours begin at this minute.
void HelperCards::quietFromNow() {
    constexpr long long minutesADay = 24 * 60;
    // Whole local minutes, rounded down; the remainder below gives the minute of the day. Adding a
    // day before the second remainder keeps it in 0 to 1439 for times before the calendar's zero:
    // -30 gives 1410, written "23:30".
    const auto minutes = static_cast<long long>(std::floor(clock_.calendar().localSeconds(clock_.now()) / 60));
    const long long minuteOfDay = (minutes % minutesADay + minutesADay) % minutesADay;
    auto preferences = around_->helpers().preferences();
    char text[8];
    // The longest text is "23:59", five characters and the closing zero, which fits the buffer.
    std::snprintf(text, sizeof text, "%02lld:%02lld", minuteOfDay / 60, minuteOfDay % 60);
    preferences.quietFrom = text;
    around_->helpers().setPreferences(std::move(preferences));
}

} // namespace kobble::app
