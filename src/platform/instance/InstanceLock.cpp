#include "platform/instance/InstanceLock.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace kobble::platform {

InstanceLock::Outcome InstanceLock::acquire(const std::filesystem::path& folder) {
    const auto path = folder / fileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(std::error_code(errno, std::generic_category()));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return std::unexpected(std::error_code(error, std::generic_category()));
    }
    return InstanceLock(fd);
}

bool InstanceLock::heldElsewhere(const std::error_code& error) {
    return error == std::errc::resource_unavailable_try_again || error == std::errc::operation_would_block;
}

bool InstanceLock::isHeld(const std::filesystem::path& folder) {
    struct stat file {};
    if (::stat((folder / fileName).c_str(), &file) != 0) return false;
    // The kernel names a locked file by its device and inode: "fe:00:10969337".
    char id[64];
    std::snprintf(id, sizeof id, "%02x:%02x:%llu", major(file.st_dev), minor(file.st_dev),
                  static_cast<unsigned long long>(file.st_ino));
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream words(line);
        std::string number, kind, mode, access, pid, where;
        words >> number >> kind;
        if (kind != "FLOCK") continue; // "->": a process waiting for a lock, not holding one
        words >> mode >> access >> pid >> where;
        if (where == id) return true;
    }
    return false;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace kobble::platform
