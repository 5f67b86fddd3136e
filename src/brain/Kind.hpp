#pragma once

#include "core/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::brain {

// The animal kinds a pet can be. The ids are stored in households and named by content files.
enum class Kind {
    cat, dog, frog, duck, capybara, raccoon, hamster, penguin, bunny,
    fox, panda, owl, mouse, parrot, turtle, goat, hedgehog, otter,
};

// The kind's name for the user, in the application's language.
std::string displayName(Kind kind);

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::Kind> {
    static constexpr std::array<std::string_view, 18> ids{
        "cat", "dog", "frog", "duck", "capybara", "raccoon", "hamster", "penguin", "bunny",
        "fox", "panda", "owl", "mouse", "parrot", "turtle", "goat", "hedgehog", "otter",
    };
};
