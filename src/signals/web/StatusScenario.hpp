#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/time/Date.hpp"
#include "signals/web/ServiceStatusFeed.hpp"

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kobble::signals {

// A simulated answer of the status endpoint, played in place of the network while debugging.
enum class StatusScenario { normal, outage, partialOutage, slowdown, empty, slow, stale, providerDown };

struct StatusAnswer {
    // The endpoint does not answer; the reader gives up after this long.
    struct Timeout {
        double seconds = 0;
        bool operator==(const Timeout&) const = default;
    };
    // The endpoint fails at once.
    struct Failure {
        bool operator==(const Failure&) const = default;
    };
    std::variant<ServiceStatusFeed, Timeout, Failure> answer;
    bool operator==(const StatusAnswer&) const = default;
};

// Every scenario, in the order a debug menu lists them.
inline constexpr std::array<StatusScenario, 8> allStatusScenarios{
    StatusScenario::normal, StatusScenario::outage,  StatusScenario::partialOutage, StatusScenario::slowdown,
    StatusScenario::empty,  StatusScenario::slow,    StatusScenario::stale,         StatusScenario::providerDown};

// The debug menu's name of a scenario.
std::string_view scenarioTitle(StatusScenario scenario);

// What the endpoint answers in `scenario` for the user's services: the trouble falls on a service
// the user follows where one of them is listed, else on any listed service. The same inputs give
// the same answer.
StatusAnswer scenarioAnswer(StatusScenario scenario, core::Date now, const std::vector<ServiceReport>& services,
                            const std::vector<std::string>& followed);

} // namespace kobble::signals

template <>
struct kobble::core::EnumIds<kobble::signals::StatusScenario> {
    static constexpr std::array<std::string_view, 8> ids{"normal", "outage", "partialOutage", "slowdown",
                                                         "empty",  "slow",   "stale",         "providerDown"};
};
