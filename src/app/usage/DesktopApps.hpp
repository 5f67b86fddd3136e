#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kobble::app {

// What a window says about the application that made it.
struct WindowAppHints {
    std::optional<std::string> applicationId; // _GTK_APPLICATION_ID (GTK) or the like
    std::optional<std::string> classInstance; // WM_CLASS, first part
    std::optional<std::string> className;     // WM_CLASS, second part

    bool operator==(const WindowAppHints&) const = default;
};

// The installed desktop entry the window belongs to: its application id, else its class, else its
// instance name, each as written and then lower-cased. None when no entry of that id is installed.
std::optional<std::string> desktopEntryFor(const WindowAppHints& hints,
                                           std::span<const std::filesystem::path> dataDirs);

// The name the desktop shows for the entry ("Name=" of its main group), else the id itself.
std::string appDisplayName(std::string_view entryId, std::span<const std::filesystem::path> dataDirs);

} // namespace kobble::app
