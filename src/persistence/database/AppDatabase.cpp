#include "persistence/database/AppDatabase.hpp"

#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Migrations.hpp"
#include "persistence/household/SavedHousehold.hpp"

#include <cstdlib>

namespace kobble::persistence {
namespace {

constexpr std::string_view kAppFolder = "Kobble";

// $XDG_DATA_HOME when it names an absolute folder, else ~/.local/share.
std::expected<std::filesystem::path, std::error_code> dataHome() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return std::unexpected(std::make_error_code(std::errc::no_such_file_or_directory));
    return std::filesystem::path(home) / ".local" / "share";
}

} // namespace

Result<std::filesystem::path> AppDatabase::defaultURL() {
    auto home = dataHome();
    if (!home) return std::unexpected(StoreError(home.error()));
    const std::filesystem::path folder = *home / kAppFolder;
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        std::filesystem::create_directories(*home, error);
        if (error) return std::unexpected(StoreError(error));
        // The household and its notes are the user's alone.
        std::filesystem::create_directory(folder, error);
        if (!error) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, error);
        }
    }
    if (error) return std::unexpected(StoreError(error));
    return folder / fileName;
}

Result<std::shared_ptr<AppDatabase>> AppDatabase::open(const std::filesystem::path& path) {
    auto writer = detail::guarded(detail::kSavedRecords, [&] { return DatabaseWriter::openFile(path); });
    if (!writer) return std::unexpected(std::move(writer.error()));
    return make(*std::move(writer));
}

Result<std::shared_ptr<AppDatabase>> AppDatabase::inMemory() {
    auto writer = detail::guarded(detail::kSavedRecords, [] { return DatabaseWriter::openMemory(); });
    if (!writer) return std::unexpected(std::move(writer.error()));
    return make(*std::move(writer));
}

Result<std::shared_ptr<AppDatabase>> AppDatabase::make(std::unique_ptr<DatabaseWriter> writer) {
    auto migrated = detail::guarded(detail::kSavedRecords, [&] { writer->exclusive(migrate); });
    if (!migrated) return std::unexpected(std::move(migrated.error()));
    return std::shared_ptr<AppDatabase>(new AppDatabase(std::move(writer)));
}

AppDatabase::AppDatabase(std::unique_ptr<DatabaseWriter> writer) : writer_(std::move(writer)) {}

AppDatabase::~AppDatabase() = default;

void AppDatabase::startNewGeneration() {
    std::lock_guard lock(savedLock_);
    saved_ = {};
    ++generation_;
}

} // namespace kobble::persistence
