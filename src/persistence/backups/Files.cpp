/*
 * Wraps POSIX file calls so that new files are created exclusively with mode 0600 and failures
 * come back as Result errors taken from errno. An owning descriptor closes on each way out, and
 * two loops hide partial reads and writes from the functions above them. Replacing a file builds
 * on this: the bytes are written, flushed and closed under a fresh sibling name, and then renamed
 * onto the target. The order matters, since the rename must not expose a file whose contents have
 * not reached the disk.
 */
#include "persistence/backups/Files.hpp"

#include "persistence/backups/Backups.hpp"
#include "persistence/sealed/Sealed.hpp"

#include "core/Uuid.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

namespace kobble::persistence::detail {
namespace {

// Closes a descriptor when it goes.
class Descriptor {
public:
    // Takes over the result of open even when it is negative; callers test get() before using it.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Two owners would close the same number twice, and the second close could hit a file opened
    // in between.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the close's failure.
    bool close() {
        const int fd = fd_;
        // Cleared before closing so that the destructor does not close the number again, even when
        // this close fails.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Call it straight after the failed call, before anything else can change errno. In a return
// statement it runs before the destructors of the local descriptors.
StoreError failure() { return StoreError(lastError()); }

// Reads until `count` bytes or the end; the number read, or none on an error.
std::optional<std::size_t> readUpTo(int fd, std::uint8_t* data, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
        // A read may deliver less than asked: for 10 bytes it may give 6, and the next round then
        // asks for 4 at offset 6.
        const ssize_t n = ::read(fd, data + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, data + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as a failure too, since retrying without progress could loop forever.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::error_code lastError() {
    const int error = errno;
    // Code zero would read as success in a std::error_code, so it is replaced.
    return std::error_code(error != 0 ? error : EIO, std::generic_category());
}

Result<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path, std::uintmax_t limit) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return std::unexpected(failure());
    struct stat info {};
    // Asks the open descriptor and not the path, so the checks hold for the very file that is
    // read, even if the path is renamed over meanwhile.
    if (::fstat(fd.get(), &info) != 0) return std::unexpected(failure());
    if (!S_ISREG(info.st_mode)) return std::unexpected(StoreError(std::make_error_code(std::errc::invalid_argument)));
    // A size equal to the limit passes: with 65536, a file of 65536 bytes is read and one of 65537
    // is refused.
    if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        return std::unexpected(StoreError(std::make_error_code(std::errc::file_too_large)));
    }
    // The size is fixed here, so a file that grows during the read cannot push the result past the
    // limit.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(info.st_size));
    const auto got = readUpTo(fd.get(), out.data(), out.size());
    if (!got) return std::unexpected(failure());
    out.resize(*got); // it may have shrunk while we read
    return out;
}

Result<std::vector<std::uint8_t>> readPrefix(const std::filesystem::path& path, std::size_t count) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return std::unexpected(failure());
    std::vector<std::uint8_t> out(count);
    const auto got = readUpTo(fd.get(), out.data(), count);
    if (!got) return std::unexpected(failure());
    // A shorter file gives a shorter result, not an error: asking for 16 bytes of a 5-byte file
    // returns 5.
    out.resize(*got);
    return out;
}

Result<void> createPrivateFile(const std::filesystem::path& path) {
    // O_EXCL makes the existence check and the creation one step, and passing the mode here leaves
    // no moment with wider access.
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0 || !fd.close()) return std::unexpected(failure());
    return {};
}

Result<void> writePrivateFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) return std::unexpected(failure());
    if (!writeAll(fd.get(), bytes.data(), bytes.size())) return std::unexpected(failure());
    // Both results count, because a write error may surface only at the flush or the close. After
    // a failure the partial file stays for the caller to remove.
    if (::fsync(fd.get()) != 0 || !fd.close()) return std::unexpected(failure());
    return {};
}

Result<void> copyFilePrivately(const std::filesystem::path& from, const std::filesystem::path& to) {
    Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return std::unexpected(failure());
    // Opened after the source, so a missing source leaves no empty target.
    Descriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.get() < 0) return std::unexpected(failure());
    std::vector<std::uint8_t> buffer(1 << 20);
    for (;;) {
        const auto got = readUpTo(in.get(), buffer.data(), buffer.size());
        if (!got || !writeAll(out.get(), buffer.data(), *got)) return std::unexpected(failure());
        // readUpTo comes back short only at the end of the file. With the 1 MiB buffer, a file of
        // exactly 2 MiB takes a third round that reads and writes nothing.
        if (*got < buffer.size()) break;
    }
    if (::fsync(out.get()) != 0 || !out.close()) return std::unexpected(failure());
    return {};
}

Result<void> sealFile(const std::filesystem::path& plain, const std::filesystem::path& sealed,
                      std::string_view password, std::uint32_t rounds) {
    // The whole database is held in memory, so the backup size limit applies to the plain bytes.
    auto bytes = readFile(plain, Backups::maximumBackupBytes);
    if (!bytes) return std::unexpected(std::move(bytes.error()));
    auto locked = Sealed::seal(*bytes, password, rounds);
    if (!locked) return std::unexpected(StoreError(locked.error()));
    return writePrivateFile(sealed, *locked);
}

Result<void> writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    // Lies in the target's folder because a rename cannot cross file systems.
    const std::filesystem::path temporary = siblingPath(target, ".write-", "");
    auto written = writePrivateFile(temporary, bytes);
    if (written) written = Backups::atomicRename(temporary, target);
    if (!written) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return written;
}

Result<void> makePrivateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that already exists keeps its mode.
    if (std::filesystem::is_directory(folder, error)) return {};
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), error);
    if (error) return std::unexpected(StoreError(error));
    // Another process may have made the folder since the check above, so EEXIST is accepted.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::unexpected(failure());
    return {};
}

Result<PrivateTempFolder> PrivateTempFolder::make(std::string_view prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return std::unexpected(StoreError(error));
    // mkdtemp makes the folder with mode 0700 under a name no one else can take.
    std::string pattern = (base / (std::string(prefix) + "XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so the pattern holds the real name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) return std::unexpected(failure());
    return PrivateTempFolder(std::filesystem::path(pattern));
}

PrivateTempFolder::PrivateTempFolder(PrivateTempFolder&& other) noexcept : path_(std::move(other.path_)) {
    // A moved-from path has no guaranteed value; emptying it keeps the old object's destructor
    // from deleting the folder its new owner uses.
    other.path_.clear();
}

PrivateTempFolder::~PrivateTempFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// For "/d/a.sqlite" with ".write-" and no suffix, the result is "/d/.write-" followed by the UUID;
// the file's own name plays no part.
std::filesystem::path siblingPath(const std::filesystem::path& file, std::string_view prefix, std::string_view suffix) {
    return file.parent_path() / (std::string(prefix) + core::Uuid::random().text() + std::string(suffix));
}

} // namespace kobble::persistence::detail
