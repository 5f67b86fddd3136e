#pragma once

#include <filesystem>
#include <string>

namespace kobble::core {

// The folder of the running program (empty when the system does not tell it).
[[nodiscard]] std::filesystem::path programFolder();

// A file the build makes beside the program (a loaded module, a helper program), named by the
// path the build gave it. An installed program keeps these in `lib/kobble` beside its `bin`
// folder, where the build folder is gone: that copy is taken wherever it is, else the built one.
[[nodiscard]] std::filesystem::path programFile(const std::filesystem::path& programFolder, const std::filesystem::path& built);
// The same for the running program.
[[nodiscard]] std::string programFile(const char* built);

} // namespace kobble::core
