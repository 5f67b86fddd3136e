#pragma once

#include <filesystem>
#include <string>

namespace kobble::platform {

// A "file:" URL for a local path, percent-encoded, as the file events carry it.
std::string fileUrl(const std::filesystem::path& path);

} // namespace kobble::platform
