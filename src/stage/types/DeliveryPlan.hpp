#pragma once

#include "deliveries/plan/DeliveryPlan.hpp"

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace kobble::stage {

// The plan is the delivery formats' record; the stage only guards what it is handed.
using DeliveryPlan = deliveries::DeliveryPlan;
namespace deliverystep = deliveries::deliverystep;

// How far the stage trusts a plan it is handed.
struct DeliveryPlanBounds {
    static constexpr double shortestStep = 0.1;
    static constexpr double longestStep = 10;
    static constexpr double longestSkit = 60;
    static constexpr std::int64_t longestLine = 600; // Unicode scalars
};

// Why a plan cannot be played.
enum class [[nodiscard]] DeliveryPlanError {
    stepTime, // a step's time is not a number of seconds from 0.1 to 10
    tooLong,  // the skit, as given or as its steps add up, runs past a minute
    loudness, // a loudness that is not a number
};
std::string_view describe(DeliveryPlanError error);

// The plan as the stage plays it, or why it cannot be: every step's time a finite 0.1 to 10 s,
// the whole at most a minute. Its texts come back as plain text of at most 600 scalars, cut
// between characters.
[[nodiscard]] std::expected<DeliveryPlan, DeliveryPlanError> checkedPlan(DeliveryPlan plan);
// A text from a friend as a line of a card or a bubble: control characters dropped, cut to the
// longest run of whole characters within the limit.
std::string plainLine(std::string_view text, std::int64_t scalars = DeliveryPlanBounds::longestLine);
// The Unicode scalars of UTF-8 text: its bytes that begin one.
std::int64_t scalarCount(std::string_view utf8);

} // namespace kobble::stage
