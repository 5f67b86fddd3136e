#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::platform {

// Reads a small kernel or settings file whole; none when it is missing, unreadable or larger
// than `limit` (these files are a few lines; anything bigger is not what we expect).
std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t limit = 64 * 1024);

// A finite number at the start of `text` (after spaces); none otherwise.
std::optional<double> leadingNumber(std::string_view text);

} // namespace kobble::platform
