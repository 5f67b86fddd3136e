#include "app/share/SaveCopy.hpp"

#include "core/Uuid.hpp"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kobble::app {

namespace {

namespace fs = std::filesystem;

std::error_code lastError() { return {errno, std::generic_category()}; }

// Writes all of `bytes` to `fd`, whatever the system takes at a time.
bool writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const auto n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The source's bytes in a new file made as the user's own programs make theirs (0666 less the
// umask): the source stands in a private folder, owner-only, which is not what a saved file is.
std::expected<void, std::error_code> copyAsNew(const fs::path& source, const fs::path& destination) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return std::unexpected(lastError());
    const int out = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out < 0) {
        const auto error = lastError();
        ::close(in);
        return std::unexpected(error);
    }
    std::array<char, 64 * 1024> buffer{};
    std::error_code error;
    for (;;) {
        const auto n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (n > 0 && !writeAll(out, buffer.data(), static_cast<std::size_t>(n)))) {
            error = lastError();
            break;
        }
        if (n == 0) break;
    }
    ::close(in);
    if (::close(out) != 0 && !error) error = lastError();
    if (!error) return {};
    ::unlink(destination.c_str());
    return std::unexpected(error);
}

} // namespace

std::expected<void, std::error_code> saveCopy(const fs::path& source, const fs::path& destination) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(destination, error))) return copyAsNew(source, destination);
    const fs::path hidden = destination.parent_path() / ("." + core::Uuid::random().text() + ".kobble-save");
    if (auto copied = copyAsNew(source, hidden); !copied) return copied;
    fs::rename(hidden, destination, error);
    if (error) {
        std::error_code ignored;
        fs::remove(hidden, ignored);
        return std::unexpected(error);
    }
    return {};
}

} // namespace kobble::app
