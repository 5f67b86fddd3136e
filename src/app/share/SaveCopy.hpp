#pragma once

#include <expected>
#include <filesystem>
#include <system_error>

namespace kobble::app {

// Copies a finished file to where the user chose. A file already there is replaced whole or not
// at all: the copy is made beside it under a hidden name first, then renamed over it, and removed
// again when that fails. The source stays. The copy is the user's file, made as their own programs
// make theirs (0666 less the umask), whatever the private source's mode.
[[nodiscard]] std::expected<void, std::error_code> saveCopy(const std::filesystem::path& source,
                                                            const std::filesystem::path& destination);

} // namespace kobble::app
