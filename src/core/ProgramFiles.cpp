#include "core/ProgramFiles.hpp"

#include <system_error>

namespace kobble::core {

namespace fs = std::filesystem;

fs::path programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

fs::path programFile(const fs::path& programFolder, const fs::path& built) {
    if (programFolder.empty()) return built;
    fs::path installed = programFolder.parent_path() / "lib" / "kobble" / built.filename();
    std::error_code error;
    return fs::is_regular_file(installed, error) ? installed : built;
}

std::string programFile(const char* built) { return programFile(programFolder(), built).string(); }

} // namespace kobble::core
