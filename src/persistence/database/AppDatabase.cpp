#include "persistence/database/AppDatabase.hpp"

#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Migrations.hpp"
#include "persistence/household/SavedHousehold.hpp"

#include "core/AppFolders.hpp"

#include <span>
#include <vector>

namespace kobble::persistence {

Result<std::filesystem::path> AppDatabase::defaultURL() {
    auto folder = core::appDataFolder();
    if (!folder) return std::unexpected(StoreError(folder.error()));
    return *folder / fileName;
}

Result<std::shared_ptr<AppDatabase>> AppDatabase::open(const std::filesystem::path& path) {
    auto writer = detail::guarded(detail::kSavedRecords, [&] { return DatabaseWriter::openFile(path); });
    if (!writer) return std::unexpected(std::move(writer.error()));
    return make(*std::move(writer));
}

namespace {

// The current schema migrated once into memory, as its pages: a new database in memory starts as
// a copy of them rather than running every migration again.
std::span<const unsigned char> migratedPages() {
    static const std::vector<unsigned char> pages = [] {
        auto writer = DatabaseWriter::openMemory();
        writer->exclusive(migrate);
        return writer->image();
    }();
    return pages;
}

} // namespace

Result<std::shared_ptr<AppDatabase>> AppDatabase::inMemory() {
    auto writer =
        detail::guarded(detail::kSavedRecords, [] { return DatabaseWriter::openMemory(migratedPages()); });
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
