#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace kobble::ui {

// The apps of the tray panel, in the home grid's order. Most open inside the panel; a few have
// windows of their own.
enum class PanelApp {
    entertainment,
    story,
    sports,
    friends,
    notes,
    visits,
    nearby,
    desk,
    phones,
    zida,
    household,
    collection,
    atlas,
    petSettings,
    wardrobe,
    police,
    focus,
    reminders,
    flights,
    parcels,
    serviceStatus,
    planner,
    helpers,
    settings
};

// The app a link's screen name opens ("map" is the household, "trackers" the flights); none for
// any other name. Names are compared exactly; the apps with windows of their own are reached
// through the router's own screen names instead.
std::optional<PanelApp> panelAppForScreen(std::string_view screen);

} // namespace kobble::ui

template <>
struct kobble::core::EnumIds<kobble::ui::PanelApp> {
    static constexpr std::array<std::string_view, 24> ids{
        "entertainment", "story",     "sports",      "friends",       "notes",   "visits",
        "nearby",        "desk",      "phones",      "zida",          "household", "collection",
        "atlas",         "petSettings", "wardrobe",  "police",        "focus",   "reminders",
        "flights",       "parcels",   "serviceStatus", "planner",     "helpers", "settings"};
};
