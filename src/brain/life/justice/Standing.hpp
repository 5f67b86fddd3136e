#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::brain {

// A pet's name with the police, from worst to best.
enum class Standing { menace, troublemaker, regular, goodCitizen, modelCitizen };

// The standing of a score from -1 to 1, positive for trouble. The bands are not symmetric: trouble
// starts at 0.35, good conduct at -0.3. A score that is not a number is regular.
Standing standingOf(double score);
// "Troublemaker", in the application's language.
std::string label(Standing standing);
// "A bit of trouble lately.", in the application's language.
std::string sentence(Standing standing);

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::Standing> {
    static constexpr std::array<std::string_view, 5> ids{"menace", "troublemaker", "regular", "goodCitizen",
                                                         "modelCitizen"};
};
