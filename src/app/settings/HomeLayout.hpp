#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::app {

// How the panel's home page arranges its apps.
enum class HomeLayout { rail, tabs, folders, all };

} // namespace kobble::app

template <>
struct kobble::core::EnumIds<kobble::app::HomeLayout> {
    static constexpr std::array<std::string_view, 4> ids{"rail", "tabs", "folders", "all"};
};
