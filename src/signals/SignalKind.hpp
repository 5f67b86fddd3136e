#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::signals {

// Every kind of signal a helper can need and a source can provide. The hub starts and stops
// sources by these. No source provides appearance, userInput, urlScheme or intents: what arrives
// through links and the command line reaches the helpers as events the application emits itself.
enum class SignalKind {
    power,
    cpu,
    thermal,
    disk,
    network,
    latency,
    volumes,
    downloads,
    folder,
    calendar,
    reminders,
    idle,
    screenshots,
    frontApp,
    appRunning,
    fullScreen,
    call,
    controller,
    weather,
    location,
    uptime,
    memory,
    site,
    windowCount,
    appearance,
    clock,
    userInput,
    urlScheme,
    intents,
    feeds,
    scores,
    accessories,
    displays,
    vpn,
    downloadsSize,
    contacts,
    focusStatus,
    rates,
    flights,
    parcels,
    status,
    follows,
};

} // namespace kobble::signals

template <>
struct kobble::core::EnumIds<kobble::signals::SignalKind> {
    static constexpr std::array<std::string_view, 42> ids{
        "power",      "cpu",         "thermal",     "disk",        "network",  "latency",     "volumes",
        "downloads",  "folder",      "calendar",    "reminders",   "idle",     "screenshots", "frontApp",
        "appRunning", "fullScreen",  "call",        "controller",  "weather",  "location",    "uptime",
        "memory",     "site",        "windowCount", "appearance",  "clock",    "userInput",   "urlScheme",
        "intents",    "feeds",       "scores",      "accessories", "displays", "vpn",         "downloadsSize",
        "contacts",   "focusStatus", "rates",       "flights",     "parcels",  "status",      "follows"};
};
