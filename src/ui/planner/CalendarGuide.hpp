/*
 * A fixed table, built at compile time, of where each calendar service keeps its link, with a tip
 * where the steps need one.
 */
#pragma once

#include "content/text/Localization.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace kobble::ui {

// Where the learning platforms and calendar services hand out a calendar's link. Titles, badges
// and menu paths are the other systems' own and shown as they stand in every language; only the
// tips are translated (their English text is the key).
struct CalendarGuide {
    // The views own nothing; they point at string literals, which last as long as the program.
    // Text built at run time must not be put here.
    struct Source {
        std::string_view id;
        std::string_view title;
        std::string_view badge;
        std::string_view color;
        std::string_view path;
        // Empty where the path says enough. The English text is the lookup key, so rewording a tip
        // also means rewording it in the translations.
        std::optional<std::string_view> tip;
    };

    // The size is part of the type: a ninth entry won't compile until the 8 is raised, while a
    // missing one would silently leave a blank source at the end. Literals side by side are joined
    // as they stand, so a path or tip broken over lines needs its space inside the quotes, as in
    // "Secret " before "address".
    static constexpr std::array<Source, 8> sources{{
        {"canvas", "Canvas", "C", "#E5484D", "Calendar \u203A Calendar Feed", std::nullopt},
        {"moodle", "Moodle", "M", "#FF9A62",
         "Calendar \u203A Import or export calendars \u203A Export calendar \u203A Get calendar URL",
         content::LK("Pick All events and the longest time range before Get calendar URL.")},
        {"brightspace", "Brightspace", "Br", "#3D7BE5",
         "Calendar \u203A Settings \u203A Enable calendar feeds \u203A Subscribe",
         content::LK("Turn on calendar feeds in the calendar's Settings first, then pick which calendars to "
                     "subscribe to.")},
        {"blackboard", "Blackboard", "Bb", "#14A39A", "Calendar \u203A Settings (gear) \u203A Share Calendar",
         std::nullopt},
        {"schoology", "Schoology", "S", "#9B6BD6",
         "Account Settings \u203A iCal link (turn it on, then copy it)", std::nullopt},
        {"google", "Google Calendar", "G", "#30A46C",
         "On the web: the calendar's \u22EE menu \u203A Settings and sharing \u203A Integrate calendar "
         "\u203A Secret "
         "address in iCal format",
         content::LK("Use the secret address in iCal format, not the public one. Anyone with the secret link "
                     "can read the calendar.")},
        {"outlook", "Outlook", "O", "#F08A24",
         "On the web: Settings \u203A Calendar \u203A Shared calendars \u203A Publish a calendar \u203A ICS "
         "link",
         content::LK(
             "It works on the web, not in the classic app. If Publish a calendar isn't there, your school or "
             "work has turned it off.")},
        {"apple", "iCloud Calendar", "iC", "#6E56CF",
         "On icloud.com: Calendar \u203A Share (next to the calendar) \u203A Public Calendar \u203A Copy "
         "Link",
         content::LK("Make the calendar public first. Anyone with the link can see it.")},
    }};
};

} // namespace kobble::ui
