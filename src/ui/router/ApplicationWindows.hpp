#pragma once

#include "ui/router/SettingsTab.hpp"

#include <QSize>

#include <optional>
#include <string>
#include <string_view>

namespace kobble::ui {

// One window of the application as the router makes it: its id (one id, one window), its title,
// its content size in points (and the least, for a resizable one), whether the user may resize it, whether it floats above other
// windows, and the view it shows, by name.
struct WindowSpec {
    std::string id;
    std::string title;
    QSize size;
    bool resizable = false;
    bool floating = false;
    std::string view;
    QSize minimum; // how small the user may make a resizable window; none when invalid
};

namespace windows {

// The windows with a fixed id ("settings", "top3", "household", ...), titled in the
// application's language; none for any other id.
std::optional<WindowSpec> fixed(std::string_view id);

WindowSpec quickInput(QuickInput kind);
// As wide as the episode's beat cards side by side, and never narrower than 940; titled "While you
// were away" unless given a title of its own.
WindowSpec recap(int beats, std::optional<std::string> title = std::nullopt);
// Profiles and helper options are one window per pet or helper, titled with its name.
WindowSpec profile(const std::string& petId, std::optional<std::string> petName);
WindowSpec helperOptions(const std::string& helperId, std::optional<std::string> helperName);

} // namespace windows
} // namespace kobble::ui
