#include "platform/instance/InstanceLock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace kobble::platform
