/*
 * Does the file work of the diagnostics folder with POSIX calls, which can refuse a symbolic link
 * at open and create files with mode 0600. privateFolder decides whether a folder may be used; the
 * other functions append to, replace or read single files and give up silently on failure. append
 * and replace both write through writeAll.
 */
#include "platform/diagnostics/DiagnosticFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <system_error>

namespace kobble::platform::diagnosticFiles {
namespace {

constexpr std::size_t kLineFileLimit = 1 << 20;
constexpr int kWriteFlags = O_WRONLY | O_CLOEXEC | O_NOFOLLOW;

} // namespace

bool privateFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return false;
    std::error_code ignored;
    // Makes only the parents; a failure here shows up in the mkdir below. The folder itself comes
    // from mkdir so that it is 0700 from the start.
    std::filesystem::create_directories(folder.parent_path(), ignored);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    // Owner and mode are checked on this descriptor, not on the path, so they belong to the very
    // folder that was opened. A mode of 0755 has bits in 077 and is narrowed to 0700.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    const bool ours = ::fstat(fd, &status) == 0 && status.st_uid == ::geteuid() &&
                      ((status.st_mode & 077) == 0 || ::fchmod(fd, 0700) == 0);
    ::close(fd);
    return ours;
}

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only a part: with 60 of 100 bytes written, the other 40 go round again.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void append(const std::filesystem::path& file, std::string_view bytes) {
    // Opened afresh for each call, so once the log has been renamed the next line creates a new
    // one.
    const int fd = ::open(file.c_str(), kWriteFlags | O_APPEND | O_CREAT, 0600);
    if (fd < 0) {
        return;
    }
    writeAll(fd, bytes);
    ::close(fd);
}

void replace(const std::filesystem::path& file, std::string_view bytes) {
    // In the same folder, so the rename stays within one file system: "trail.txt" goes through
    // ".trail.txt.part".
    const auto temporary = file.parent_path() / ("." + file.filename().string() + ".part");
    const int fd = ::open(temporary.c_str(), kWriteFlags | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        return;
    }
    writeAll(fd, bytes);
    ::close(fd);
    std::error_code ignored;
    std::filesystem::rename(temporary, file, ignored);
}

std::vector<std::string> lines(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return {};
    }
    struct stat status {};
    const auto size = ::fstat(fd, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    std::string text(std::min(size, kLineFileLimit), '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
        // 0 means the file became shorter after fstat; the text is then cut to what was read.
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    text.resize(filled);
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty()) {
            result.push_back(std::move(line));
        }
    }
    return result;
}

bool exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ignored));
}

} // namespace kobble::platform::diagnosticFiles
