#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::core {

// The animal kinds a pet can be. The ids are stored in households and named by content files;
// the brain, the catalogs, the art and the stage all share them.
enum class Kind {
    cat, dog, frog, duck, capybara, raccoon, hamster, penguin, bunny,
    fox, panda, owl, mouse, parrot, turtle, goat, hedgehog, otter,
};

} // namespace kobble::core

template <>
struct kobble::core::EnumIds<kobble::core::Kind> {
    static constexpr std::array<std::string_view, 18> ids{
        "cat", "dog", "frog", "duck", "capybara", "raccoon", "hamster", "penguin", "bunny",
        "fox", "panda", "owl", "mouse", "parrot", "turtle", "goat", "hedgehog", "otter",
    };
};
