#pragma once

#include "core/Uuid.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/state/HelperState.hpp"
#include "ui/leaving/ReminderSheet.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::ui {

// What the leaving letter and the remind-me sheet reach beside the model's doors and the windows'
// household door: the sound player, its switch and its chime; the calendar, the phrase reader and
// the ways of writing times ("14:30" is the letter's too); the helpers' pending reminders, and the
// reminder's window. Main thread only; each call reads anew. The leaving views fill it over the
// application model, its sound player, its helpers and the router (`ModelLeaving`).
class LeavingSurroundings : public reminders::SheetClock, public reminders::PhraseReader {
public:
    virtual void setSoundsEnabled(bool on) = 0;
    virtual void chime() = 0;
    virtual core::Calendar calendar() const = 0;
    virtual std::vector<helpers::HelperState::QuickReminder> pending() const = 0;
    // A refusal (saves held back, storage in recovery) is the helpers' to tell.
    virtual void add(const std::string& text, core::Date due, const std::optional<std::string>& repeats) = 0;
    virtual void markDone(const core::Uuid& reminder) = 0;
    // Closes the quick reminder window.
    virtual void closeReminder() = 0;
};

} // namespace kobble::ui
