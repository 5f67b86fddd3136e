/*
 * Puts a restore off until later by way of a marker file that holds the path of the backup to
 * restore. requestRestore writes the marker, and applyPendingRestore passes the path in it to
 * restore and then clears up, while cancelPendingRestore clears up without restoring. Backups that
 * need unsealing or copying first become staged copies, which are known by the prefix of their
 * file name. The marker is the record of where such a copy lies, so the copy is removed before the
 * marker.
 */
#include "persistence/backups/Backups.hpp"

#include "persistence/backups/Files.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/sealed/Sealed.hpp"

#include "core/text/Base64.hpp"
#include "core/Uuid.hpp"

#include <string>

namespace kobble::persistence {
namespace {

namespace fs = std::filesystem;

// A marker holds one path.
constexpr std::uintmax_t kMarkerLimit = 64 * 1024;

// Inner spaces stay: " /a b\n" has its first kept character at 1 and its last at 4, so four
// characters remain, "/a b". Blank text returns early, since substr from npos would throw.
std::string trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

// The path a marker names; none when the marker cannot be read.
[[nodiscard]] Result<fs::path> markedPath(const fs::path& marker) {
    auto bytes = detail::readFile(marker, kMarkerLimit);
    if (!bytes) return std::unexpected(std::move(bytes.error()));
    // An empty marker gives an empty path and no error here; restore then refuses it because it is
    // not a regular file.
    return fs::path(trimmed(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
}

// Looks at the last path component alone; removeStagedCopy checks the folder as well.
bool isStagedName(const fs::path& file) { return file.filename().string().starts_with(Backups::stagingPrefix); }

[[nodiscard]] Result<fs::path> markerPath() {
    auto app = Backups::appFolder();
    if (!app) return app;
    return *app / Backups::markerName;
}

// A new staged copy's path in `folder`, or in the application's folder when none is given.
[[nodiscard]] Result<fs::path> newStagedPath(const std::optional<fs::path>& folder) {
    fs::path target;
    if (folder) {
        target = *folder;
    } else {
        auto app = Backups::appFolder();
        if (!app) return app;
        target = *app;
    }
    return target / (std::string(Backups::stagingPrefix) + core::Uuid::random().text() + "." +
                     std::string(Backups::plainExtension));
}

} // namespace

// The path is stored as given and is not checked until restore runs. A second request replaces the
// first marker.
Result<void> Backups::requestRestore(const fs::path& file) {
    auto marker = markerPath();
    if (!marker) return std::unexpected(std::move(marker.error()));
    return detail::writeFileAtomically(*marker, core::bytesOf(file.string()));
}

// An application folder that cannot be found, or a failed lookup, counts as no pending restore.
bool Backups::hasPendingRestore() {
    auto marker = markerPath();
    std::error_code error;
    return marker && fs::exists(*marker, error);
}

Result<void> Backups::cancelPendingRestore() {
    auto marker = markerPath();
    if (!marker) return std::unexpected(std::move(marker.error()));
    std::error_code error;
    if (!fs::exists(*marker, error)) return {};
    removeStagedCopy(*marker);
    // remove returns false without an error when the file is already gone, which is success here.
    if (!fs::remove(*marker, error) && error) return std::unexpected(StoreError(error));
    return {};
}

Result<void> Backups::applyPendingRestore(const fs::path& database, const fs::path& marker) {
    std::error_code error;
    if (!fs::exists(marker, error)) return {};
    auto source = markedPath(marker);
    if (!source) return std::unexpected(std::move(source.error()));
    // On failure the marker stays, so the next launch tries again or the user cancels.
    if (auto restored = restore(*source, database); !restored) return restored;
    // Comes after a successful restore because a retry needs the staged copy as its source.
    removeStagedCopy(marker);
    if (!fs::remove(marker, error) && error) return std::unexpected(StoreError(error));
    return {};
}

void Backups::removeStagedCopy(const fs::path& marker) {
    auto staged = markedPath(marker);
    if (!staged || !isStagedName(*staged)) return;
    std::error_code error;
    // Canonical forms make two spellings of one folder equal, such as "/data/x/../app" and
    // "/data/app".
    const fs::path stagedFolder = fs::weakly_canonical(staged->parent_path(), error);
    const fs::path markerFolder = fs::weakly_canonical(marker.parent_path(), error);
    // A marker that names an ordinary backup, or a file elsewhere, never deletes it.
    if (!error && stagedFolder == markerFolder) removeTemporaryDatabase(*staged);
}

Result<fs::path> Backups::stageUnlocked(const fs::path& sealedFile, std::string_view password,
                                        const std::optional<fs::path>& folder) {
    auto sealed = detail::readFile(sealedFile, maximumBackupBytes);
    if (!sealed) return std::unexpected(std::move(sealed.error()));
    // Unsealing happens in memory before a target is chosen, so a failure here leaves no plain
    // file behind.
    auto plain = Sealed::open(*sealed, password);
    if (!plain) return std::unexpected(StoreError(plain.error()));
    auto target = newStagedPath(folder);
    if (!target) return target;
    if (auto written = detail::writeFileAtomically(*target, *plain); !written) {
        return std::unexpected(std::move(written.error()));
    }
    return target;
}

Result<fs::path> Backups::stageCopy(const fs::path& backup, const std::optional<fs::path>& folder) {
    auto target = newStagedPath(folder);
    if (!target) return target;
    if (auto copied = consistentCopy(backup, *target); !copied) {
        // The caller gets an error instead of the path and could not discard a partial copy
        // itself.
        removeTemporaryDatabase(*target);
        return std::unexpected(std::move(copied.error()));
    }
    return target;
}

void Backups::discardStaged(const fs::path& file) {
    if (isStagedName(file)) removeTemporaryDatabase(file);
}

} // namespace kobble::persistence
