#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/state/HelperState.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the remind-me sheet works out from the moment it is drawn: the default due time, the
// quick picks, the summary line, the text that would be stored and the reminders coming up.
// Pure: the present, the calendar and the ways of writing a time are given.
namespace kobble::ui::reminders {

enum class Repeat { never, daily, weekdays, weekly };
// "Doesn't repeat", "Every day", ... in the application's language.
std::string label(Repeat repeat);
// The repeat text the helpers store; none for `never`.
std::optional<std::string> repeatText(Repeat repeat);

// How the sheet writes times in the user's locale; tests write fixed ones.
class SheetClock {
public:
    virtual ~SheetClock();
    // Short: "14:30".
    virtual std::string time(core::Date date) const = 0;
    // "Wednesday 30 Dec 14:30".
    virtual std::string dayAndTime(core::Date date) const = 0;
    // "30/12/2026 14:30".
    virtual std::string dateAndTime(core::Date date) const = 0;
};

// The first quarter hour whose minute is not before the minute ten minutes from now, to the minute.
core::Date defaultDue(core::Date now, const core::Calendar& calendar);

struct QuickPick {
    std::string label;
    core::Date at;
    bool operator==(const QuickPick&) const = default;
};
std::vector<QuickPick> quickPicks(core::Date now, const core::Calendar& calendar);
// A pick shown as chosen: within a minute of the due time either way.
bool picked(const QuickPick& pick, core::Date due);

// "14:30 · in 50 min · Every day": when, how far (within a day), how it repeats.
std::string summary(core::Date due, Repeat repeat, core::Date now, const core::Calendar& calendar, const SheetClock& clock);

// The phrase reader's reading of what was typed: its due time and its text.
struct Typed {
    std::string text;
    core::Date due;
};
// Reads what was typed in the application's language: its time and its text.
class PhraseReader {
public:
    virtual ~PhraseReader();
    // None when the text names no time.
    virtual std::optional<Typed> read(std::string_view text) const = 0;
};
// The typed text without spaces and tabs at its ends; the reader's text once a time was read from it.
std::string cleanText(std::string_view text, bool typedTime, const PhraseReader& reader);
// Never sooner than half a minute from now.
core::Date storedDue(core::Date due, core::Date now);

// The pending reminders by due time, earliest first (ties keep their order); four in the window,
// twenty in the panel.
std::vector<helpers::HelperState::QuickReminder> upcoming(std::vector<helpers::HelperState::QuickReminder> reminders,
                                                          bool inPanel);

} // namespace kobble::ui::reminders

template <>
struct kobble::core::EnumIds<kobble::ui::reminders::Repeat> {
    static constexpr std::array<std::string_view, 4> ids{"never", "daily", "weekdays", "weekly"};
};
