/*
 * Decides whether a delivered alert gets the comfort pet's own line and, if so, builds the key of
 * that line.
 */
#include "app/helpers/cards/ComfortNudge.hpp"

#include "brain/household/Household.hpp"
#include "brain/mind/moods/ComfortStyle.hpp"
#include "core/codec/EnumIds.hpp"
#include "helpers/alerts/HelperAlert.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace kobble::app {

namespace {
constexpr std::array<std::string_view, 3> nudgeHelpers{"brk", "water", "bed"};
} // namespace

std::optional<std::string> comfortNudgeKey(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet,
                                           const brain::Household& household, bool comfortSoftNudges) {
    // The order of the tests matters: the pet and the household's comfort pet are both optional
    // and are dereferenced last.
    if (!comfortSoftNudges || !pet || !household.comfortPetID || pet->id != *household.comfortPetID) return std::nullopt;
    if (std::ranges::find(nudgeHelpers, alert.helper) == nudgeHelpers.end()) return std::nullopt;
    if (const auto care = alert.params.find("care"); care != alert.params.end() && care->second == "true")
        return std::nullopt;
    // The helper's id is part of the key, so a helper added to nudgeHelpers brings new line keys
    // with it.
    return "comfort.nudge." + alert.helper + "." + std::string(core::enumId(brain::comfortStyleOf(pet->traits)));
}

} // namespace kobble::app
