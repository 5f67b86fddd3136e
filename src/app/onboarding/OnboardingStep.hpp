/*
 * Lists the first-run steps and the text id of each; both lists stand in the same order, so a step
 * added to one needs its id at the same place in the other.
 */
#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::app {

// The onboarding's steps, in the order they come.
enum class OnboardingStep { welcome, adopt, names, comfort, connection, uses, home, follow, feel, tricks, displays,
                            permissions, login };

} // namespace kobble::app

template <>
struct kobble::core::EnumIds<kobble::app::OnboardingStep> {
    static constexpr std::array<std::string_view, 13> ids{"welcome",     "adopt", "names",  "comfort", "connection",
                                                          "uses",        "home",  "follow", "feel",    "tricks",
                                                          "displays",    "permissions", "login"};
};
