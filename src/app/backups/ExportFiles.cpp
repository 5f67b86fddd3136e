#include "app/backups/ExportFiles.hpp"

#include "core/Log.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace kobble::app::exportFiles {

namespace {

namespace fs = std::filesystem;

void logged(const std::string& what, const persistence::StoreError& error) {
    core::log(core::LogLevel::info, "backups", what + ": " + error.describe());
}

// An export read whole, within the size an export may have.
std::optional<std::string> readExport(const fs::path& file) {
    constexpr auto limit = persistence::AppDatabase::maximumExportBytes;
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > limit) return std::nullopt;
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    // The file may have grown since its size was read.
    const QByteArray bytes = in.read(static_cast<qint64>(limit) + 1);
    if (static_cast<std::size_t>(bytes.size()) > limit) return std::nullopt;
    return bytes.toStdString();
}

// Our exports name the program in their first line ("app" is the first key): a file that does
// not is never read whole, however large it is.
bool mayBeExport(const fs::path& file) {
    QFile in(QString::fromStdString(file.string()));
    return in.open(QIODevice::ReadOnly) && in.read(4096).contains("\"Kobble\"");
}

} // namespace

bool exportTo(persistence::AppDatabase& db, const fs::path& target, ExistingFile existing) {
    const auto document = db.exportJSON();
    if (!document) {
        logged("The household could not be exported", document.error());
        return false;
    }
    std::error_code error;
    if (existing == ExistingFile::keep && fs::exists(target, error)) return false;
    QSaveFile out(QString::fromStdString(target.string()));
    const auto size = static_cast<qint64>(document->size());
    return out.open(QIODevice::WriteOnly) && out.write(document->data(), size) == size && out.commit();
}

std::vector<fs::path> findExports(const std::vector<fs::path>& folders) {
    constexpr std::size_t looked = 40;
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    for (const fs::path& folder : folders) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            std::error_code ignored;
            if (entry.path().extension() != ".json" || !entry.is_regular_file(ignored)) continue;
            found.emplace_back(entry.last_write_time(ignored), entry.path());
        }
    }
    std::ranges::sort(found, std::greater<>());
    if (found.size() > looked) found.resize(looked);
    std::vector<fs::path> exports;
    for (const auto& [when, file] : found) {
        if (!mayBeExport(file)) continue;
        if (const auto document = readExport(file); document && persistence::AppDatabase::isExport(*document)) {
            exports.push_back(file);
        }
    }
    return exports;
}

} // namespace kobble::app::exportFiles
