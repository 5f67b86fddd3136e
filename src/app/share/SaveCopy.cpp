#include "app/share/SaveCopy.hpp"

#include "core/Uuid.hpp"

namespace kobble::app {

std::expected<void, std::error_code> saveCopy(const std::filesystem::path& source,
                                              const std::filesystem::path& destination) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(destination, error))) {
        fs::copy_file(source, destination, error);
        if (error) return std::unexpected(error);
        return {};
    }
    const fs::path hidden = destination.parent_path() / ("." + core::Uuid::random().text() + ".kobble-save");
    fs::copy_file(source, hidden, error);
    if (error) return std::unexpected(error);
    fs::rename(hidden, destination, error);
    if (error) {
        std::error_code ignored;
        fs::remove(hidden, ignored);
        return std::unexpected(error);
    }
    return {};
}

} // namespace kobble::app
