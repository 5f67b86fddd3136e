/*
 * Builds each copy under a temporary name beside the target and renames it into place only once it
 * is complete. A sealed copy starts as a plain one, is sealed into a second sibling file, and that
 * file is renamed. Each step runs only if the one before it succeeded, so the first error is the
 * one returned.
 */
#include "persistence/backups/Snapshots.hpp"

#include "persistence/backups/Backups.hpp"
#include "persistence/backups/Files.hpp"
#include "persistence/backups/IncomingDatabase.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/sealed/Sealed.hpp"

namespace kobble::persistence {

Result<void> Snapshots::write(const std::filesystem::path& target) {
    const auto temporary = detail::siblingPath(target, ".snapshot-", ".sqlite");
    auto written = detail::createPrivateFile(temporary);
    if (written) {
        written = detail::guarded(detail::kSavedRecords, [&] {
            // Without OPEN_CREATE this opens only the private file made above. The connection
            // closes with the lambda, before the rename.
            SQLite::Database copy(temporary, SQLite::OPEN_READWRITE);
            // The read's single transaction keeps later commits out of the copy.
            writer_.read([&](SQLite::Database& db) { detail::copyPages(db, copy); });
        });
    }
    if (written) written = Backups::atomicRename(temporary, target);
    // After a rename only companions can be left.
    Backups::removeTemporaryDatabase(temporary);
    return written;
}

Result<void> Snapshots::writeSealed(const std::filesystem::path& target, std::string_view password) {
    return writeSealed(target, password, Sealed::rounds);
}

Result<void> Snapshots::writeSealed(const std::filesystem::path& target, std::string_view password,
                                    std::uint32_t rounds) {
    const auto plain = detail::siblingPath(target, ".sealing-", ".sqlite");
    const auto sealedPath = detail::siblingPath(target, ".sealed-", "");
    auto written = write(plain);
    if (written) written = detail::sealFile(plain, sealedPath, password, rounds);
    if (written) written = Backups::atomicRename(sealedPath, target);
    // The plain copy never outlives the call.
    Backups::removeTemporaryDatabase(plain);
    if (!written) {
        // The error code overload keeps a failed removal from hiding the first error.
        std::error_code ignored;
        std::filesystem::remove(sealedPath, ignored);
    }
    return written;
}

} // namespace kobble::persistence
