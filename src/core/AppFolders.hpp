#pragma once

#include <expected>
#include <filesystem>
#include <system_error>

namespace kobble::core {

// The program's own folders, created on first use and readable by the user alone:
// data in $XDG_DATA_HOME/Kobble (~/.local/share/Kobble), settings in $XDG_CONFIG_HOME/Kobble
// (~/.config/Kobble). An XDG variable that is not an absolute path is ignored, as the XDG rules say.
[[nodiscard]] std::expected<std::filesystem::path, std::error_code> appDataFolder();
[[nodiscard]] std::expected<std::filesystem::path, std::error_code> appConfigFolder();
// Where the data folder is, without making it: for a look that must leave no trace.
[[nodiscard]] std::expected<std::filesystem::path, std::error_code> appDataPlace();

} // namespace kobble::core
