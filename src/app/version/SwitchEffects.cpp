#include "app/version/SwitchEffects.hpp"

#include <array>
#include <utility>

namespace kobble::app {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kServiceSources{{
    {"scores", "scores"},
    {"flights", "flights"},
    {"parcels", "parcels"},
    {"status", "status"},
    {"rates", "rates"},
    {"weather", "weather"},
    {"news", "feeds"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kComingSoonHelpers{{
    {"flights", "flight"},
    {"parcels", "parcel"},
}};

} // namespace

std::optional<std::string> sourceOfService(std::string_view service) {
    for (const auto& [name, kind] : kServiceSources) {
        if (name == service) return std::string(kind);
    }
    return std::nullopt;
}

std::set<std::string> pausedSourceKinds(const ServiceSwitches& switches) {
    std::set<std::string> paused;
    for (const auto& [service, serviceSwitch] : switches.services) {
        if (serviceSwitch.enabled) continue;
        if (auto kind = sourceOfService(service)) paused.insert(*std::move(kind));
    }
    return paused;
}

std::map<std::string, bool> comingSoonFlags(const ServiceSwitches& switches) {
    std::map<std::string, bool> flags;
    for (const auto& [service, helper] : kComingSoonHelpers) {
        if (const auto soon = switches.soon(std::string(service))) flags.emplace(helper, *soon);
    }
    return flags;
}

} // namespace kobble::app
