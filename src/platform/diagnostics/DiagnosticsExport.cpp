/*
 * Hands the diagnostics folder to the user. Both methods first drain the queue, so that lines
 * logged so far are in the files, and stop there when no private folder is in use. exportArchive
 * packs the folder's files with libzip and returns the reason on failure; showInFileManager asks
 * the desktop over D-Bus and falls back to opening the folder.
 */
#include "platform/diagnostics/Diagnostics.hpp"

#include <zip.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QUrl>

#include <memory>

// Handing the diagnostics folder to the user: as a zip archive, or shown in the file manager.
namespace kobble::platform {
namespace {

// Lets each early return in exportArchive drop the unfinished archive: zip_discard frees it
// without writing the changes.
struct ArchiveDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

std::string archiveError(zip_t* archive) {
    // The text belongs to the archive; copying it into a string keeps it valid after the archive
    // is discarded.
    return zip_strerror(archive);
}

} // namespace

std::expected<void, std::string> Diagnostics::exportArchive(const std::filesystem::path& target) {
    queue_.drain();
    if (!filed_) {
        return std::unexpected("no private diagnostics folder");
    }
    // Written beside the target under a hidden name and moved onto it in one step, so a failed
    // export never leaves half an archive where the user asked for one.
    const auto temporary = target.parent_path() / ("." + target.filename().string() + ".part");
    int status = 0;
    // ZIP_TRUNCATE ignores what an interrupted export may have left under this name.
    std::unique_ptr<zip_t, ArchiveDiscarder> archive(zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &status));
    if (!archive) {
        return std::unexpected("cannot create " + temporary.string());
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        // Names with a leading dot are left out, which covers the ".part" files that
        // files::replace works through.
        if (!entry.is_regular_file(error) || entry.path().filename().string().starts_with(".")) {
            continue;
        }
        // From offset 0 to the end of the file. libzip reads the content only in zip_close.
        zip_source_t* source = zip_source_file(archive.get(), entry.path().c_str(), 0, -1);
        if (source == nullptr) {
            return std::unexpected(archiveError(archive.get()));
        }
        if (zip_file_add(archive.get(), entry.path().filename().c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A successful add hands the source to the archive; after a failed one it is still
            // ours to free.
            zip_source_free(source);
            return std::unexpected(archiveError(archive.get()));
        }
    }
    // A folder that cannot be opened gives no entries, so the loop is skipped with the error still
    // set.
    if (error) {
        return std::unexpected("cannot read " + folder_.string() + ": " + error.message());
    }
    // The archive is written here. On failure it stays open, so its error can still be read and
    // the deleter still has to discard it.
    if (zip_close(archive.get()) != 0) {
        return std::unexpected(archiveError(archive.get()));
    }
    archive.release(); // zip_close freed it
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return std::unexpected("cannot write " + target.string());
    }
    return {};
}

void Diagnostics::showInFileManager() {
    queue_.drain();
    if (!filed_) {
        return;
    }
    const QString log = QUrl::fromLocalFile(QString::fromStdString(file(logName).string())).toString();
    auto call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                               "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{log} << QString();
    // Blocks the caller for at most two seconds. A timeout or a missing service comes back as an
    // error message, which leads to xdg-open.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        QProcess::startDetached("xdg-open", {QString::fromStdString(folder_.string())});
    }
}

} // namespace kobble::platform
