#include "app/backups/ExportFiles.hpp"

#include "core/Log.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/sealed/Sealed.hpp"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <span>

namespace kobble::app::exportFiles {

namespace {

namespace fs = std::filesystem;

// "name.kobbleexport": an export locked with a password.
bool sealedName(const fs::path& file) {
    const std::string extension = file.extension().string();
    return extension.size() > 1 && std::string_view(extension).substr(1) == persistence::Sealed::exportExtension;
}

void logged(const std::string& what, const persistence::StoreError& error) {
    core::log(core::LogLevel::info, "backups", what + ": " + error.describe());
}

// An export read whole, within the size an export may have.
std::optional<std::string> readExport(const fs::path& file) {
    constexpr auto limit = persistence::HouseholdExchange::maximumExportBytes;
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

bool exportTo(persistence::AppDatabase& db, const fs::path& target, ExistingFile existing,
              const std::optional<Sealing>& sealing) {
    const auto document = db.exchange().exportJSON();
    if (!document) {
        logged("The household could not be exported", document.error());
        return false;
    }
    std::error_code error;
    if (existing == ExistingFile::keep && fs::exists(target, error)) return false;
    QByteArray bytes = QByteArray::fromStdString(*document);
    if (sealing) {
        const auto plain = std::span(reinterpret_cast<const std::uint8_t*>(document->data()), document->size());
        const auto sealed = persistence::Sealed::seal(plain, sealing->password, sealing->rounds);
        // Never a plain file in place of the locked one asked for.
        if (!sealed) return false;
        bytes = QByteArray(reinterpret_cast<const char*>(sealed->data()), static_cast<qsizetype>(sealed->size()));
    }
    QSaveFile out(QString::fromStdString(target.string()));
    if (!out.open(QIODevice::WriteOnly)) return false;
    // The whole household: readable by the user alone, as the backups are.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return out.write(bytes) == bytes.size() && out.commit();
}

std::vector<fs::path> findExports(const std::vector<fs::path>& folders) {
    constexpr std::size_t looked = 40;
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    for (const fs::path& folder : folders) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            std::error_code ignored;
            if ((entry.path().extension() != ".json" && !sealedName(entry.path())) || !entry.is_regular_file(ignored)) continue;
            found.emplace_back(entry.last_write_time(ignored), entry.path());
        }
    }
    std::ranges::sort(found, std::greater<>());
    if (found.size() > looked) found.resize(looked);
    std::vector<fs::path> exports;
    for (const auto& [when, file] : found) {
        if (sealedName(file)) {
            if (persistence::Sealed::isSealedFile(file)) exports.push_back(file);
            continue;
        }
        if (!mayBeExport(file)) continue;
        if (const auto document = readExport(file);
            document && persistence::HouseholdExchange::isExport(*document)) {
            exports.push_back(file);
        }
    }
    return exports;
}

} // namespace kobble::app::exportFiles
