#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Small file steps of the diagnostics folder. None of them reports an error: a diagnostics file
// that cannot be written must never stop the program.
namespace kobble::platform::diagnosticFiles {

// Makes `folder` (and its parents) a folder only this user may enter, or takes an existing folder
// of this user's and closes it to others. False for a symbolic link, a folder of another user's,
// anything that is not a folder, or an empty path: nothing is written there.
bool privateFolder(const std::filesystem::path& folder);
// The files below are opened without following a symbolic link in their last step.

// Writes all of `bytes` to the descriptor, stopping at the first error. Only write(2): safe
// inside a signal handler.
void writeAll(int fd, std::string_view bytes);
void append(const std::filesystem::path& file, std::string_view bytes);
// Replaces the file whole, through a temporary file and one rename.
void replace(const std::filesystem::path& file, std::string_view bytes);
// The file's non-empty lines; empty when it cannot be read. Reads at most 1 MiB.
std::vector<std::string> lines(const std::filesystem::path& file);
// A file of its own, not a link.
bool exists(const std::filesystem::path& file);

} // namespace kobble::platform::diagnosticFiles
