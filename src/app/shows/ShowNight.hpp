#pragma once

#include "brain/pets/Pet.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {
struct Household;
}
namespace kobble::content {
struct ShowCatalog;
struct ShowDefinition;
}

namespace kobble::app {

struct AppSettings;

// The household's evening learning show: when the next one is due and which show it is. Plain
// reads of the settings, the household and the show catalogue; nothing here changes them.
struct ShowNight {
    // An evening counts as over this long after its showtime.
    static constexpr double eveningSeconds = 9000;
    // How many days ahead a show night is looked for.
    static constexpr int daysAhead = 7;

    struct Reads {
        const AppSettings& settings;
        const brain::Household& household;
        const content::ShowCatalog& catalog;
    };
    struct Showtime {
        const content::ShowDefinition* show;
        core::Date at;
    };

    // The next show night whose evening is not over at `after`, keeping the rate's gap from the
    // last one; none on request only, or when no learning show fits the household.
    static std::optional<Showtime> nextShowtime(const Reads& reads, core::Date after, const core::Calendar& calendar);
    // The day a day key names ("2025-03-07", leading zeros optional); none for anything else,
    // a year of more than four digits or a month or day of more than two among them.
    static std::optional<core::Date> dateFromDayKey(std::string_view key, const core::Calendar& calendar);
    // The learning show for the show night at `date`: the one for this day of the year when there
    // is one, else the one shown longest ago (never shown first), ties broken the same way all day.
    static const content::ShowDefinition* pickLearningShow(const Reads& reads, core::Date date, const core::Calendar& calendar);
    // The household's own pets at home or out: strays and pets in the box, visiting or away take no part.
    static std::vector<brain::Pet> showCast(const brain::Household& household);
    // "MM-DD" of the local day of `date`.
    static std::string monthDay(core::Date date, const core::Calendar& calendar);
};

} // namespace kobble::app
