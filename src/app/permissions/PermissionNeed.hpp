#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::app {

// Data some helpers read that a desktop may guard with a permission. The order is the order of
// every list of needs.
enum class PermissionNeed { calendar, reminders, location, downloads, contacts, focus };

inline constexpr std::array<PermissionNeed, 6> allPermissionNeeds{
    PermissionNeed::calendar, PermissionNeed::reminders, PermissionNeed::location,
    PermissionNeed::downloads, PermissionNeed::contacts,  PermissionNeed::focus};

// The untranslated title, which is also how a helper declares the need ("needs" in the catalogue).
std::string_view englishTitle(PermissionNeed need);
// The title and the reason, in the application's language.
std::string title(PermissionNeed need);
std::string why(PermissionNeed need);

// Whether this desktop puts the data behind a permission at all. Calendars and reminders are ICS
// feeds the user links, the downloads folder and contacts are the user's own files, and the
// do-not-disturb state is public on the session bus: only the rough location goes through the
// location portal, which asks the user. The others are always granted.
bool desktopAsks(PermissionNeed need);

} // namespace kobble::app

template <>
struct kobble::core::EnumIds<kobble::app::PermissionNeed> {
    static constexpr std::array<std::string_view, 6> ids{"calendar", "reminders", "location",
                                                         "downloads", "contacts", "focus"};
};
