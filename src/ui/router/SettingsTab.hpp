#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::ui {

// The settings window's tabs, in their order there.
enum class SettingsTab { general, integrations, privacy, backups, about };

// The tab's title in the application's language.
std::string settingsTabTitle(SettingsTab tab);

// What the small floating input window asks for.
enum class QuickInput { focus, remind };

} // namespace kobble::ui

template <>
struct kobble::core::EnumIds<kobble::ui::SettingsTab> {
    static constexpr std::array<std::string_view, 5> ids{"general", "integrations", "privacy", "backups", "about"};
};
