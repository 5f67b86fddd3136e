#include "stage/types/DeliveryPlan.hpp"

#include "core/text/Graphemes.hpp"
#include "core/text/Utf8.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

namespace {

// C0 and C1 controls and DEL: nothing a card or a bubble should draw or act on. A control is a
// character of its own, or with its partner (CR LF), so its first scalar tells.
bool isControl(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    if (first < 0x20 || first == 0x7F) return true;
    return first == 0xC2 && character.size() >= 2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

bool fine(double seconds, double lo, double hi) { return std::isfinite(seconds) && seconds >= lo && seconds <= hi; }

} // namespace

std::string_view describe(DeliveryPlanError error) {
    switch (error) {
    case DeliveryPlanError::stepTime: return "A step of the delivery does not last 0.1 to 10 seconds.";
    case DeliveryPlanError::tooLong: return "The delivery runs longer than a minute.";
    case DeliveryPlanError::loudness: return "A step of the delivery has a loudness that is not a number.";
    }
    return "The delivery cannot be played.";
}

std::int64_t scalarCount(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

std::string plainLine(std::string_view text, std::int64_t scalars) {
    std::string kept;
    std::int64_t count = 0;
    for (const std::string_view character : core::splitGraphemes(text, text.size()).characters) {
        if (!core::isUtf8(character) || isControl(character)) continue;
        count += scalarCount(character);
        if (count > scalars) break;
        kept.append(character);
    }
    return kept;
}

std::expected<DeliveryPlan, DeliveryPlanError> checkedPlan(DeliveryPlan plan) {
    if (!std::isfinite(plan.total) || plan.total < 0 || plan.total > DeliveryPlanBounds::longestSkit)
        return std::unexpected(DeliveryPlanError::tooLong);
    double played = 0;
    for (DeliveryPlan::Step& step : plan.steps) {
        if (!fine(step.duration, DeliveryPlanBounds::shortestStep, DeliveryPlanBounds::longestStep))
            return std::unexpected(DeliveryPlanError::stepTime);
        if (!std::isfinite(step.loudness)) return std::unexpected(DeliveryPlanError::loudness);
        played += step.duration;
        // Summed as they come: ten thousand steps are refused once a minute is passed.
        if (played > DeliveryPlanBounds::longestSkit) return std::unexpected(DeliveryPlanError::tooLong);
        if (step.say) step.say = plainLine(*step.say);
        if (step.prop && step.prop->word) step.prop->word = plainLine(*step.prop->word);
    }
    for (std::string& line : plan.lines) line = plainLine(line);
    return plan;
}

} // namespace kobble::stage
