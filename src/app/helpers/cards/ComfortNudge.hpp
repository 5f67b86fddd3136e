#pragma once

#include "brain/pets/Pet.hpp"

#include <optional>
#include <string>

namespace kobble::brain {
struct Household;
}
namespace kobble::helpers {
struct HelperAlert;
}

namespace kobble::app {

// The line the comfort pet says instead of the helper's own when it brings a soft nudge (a break,
// water, bedtime), in its comfort style: "comfort.nudge.brk.warm". None for any other pet, helper
// or care card, and while the user has the comfort pet's soft nudges off.
std::optional<std::string> comfortNudgeKey(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet,
                                           const brain::Household& household, bool comfortSoftNudges);

} // namespace kobble::app
