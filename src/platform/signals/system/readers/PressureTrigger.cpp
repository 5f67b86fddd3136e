#include "platform/signals/system/readers/PressureTrigger.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace kobble::platform {

std::expected<PressureTrigger, PressureTrigger::Refused> PressureTrigger::arm(const std::filesystem::path& file,
                                                                              std::chrono::microseconds stall,
                                                                              std::chrono::microseconds window) {
    const int fd = ::open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::unexpected(Refused{file.string() + " cannot be opened for a trigger: " + std::strerror(errno)});
    PressureTrigger trigger(fd);
    // Any other file would take the line as text and never turn ready.
    struct statfs where {};
    if (::fstatfs(fd, &where) != 0 || where.f_type != PROC_SUPER_MAGIC) {
        return std::unexpected(Refused{file.string() + " is not the kernel's pressure file"});
    }
    // "some" counts a stall of any task, so the critical level's "full" stalls are noticed too.
    const std::string line = "some " + std::to_string(stall.count()) + " " + std::to_string(window.count());
    if (::write(fd, line.c_str(), line.size() + 1) < 0) {
        return std::unexpected(Refused{"the kernel refused a memory pressure trigger: " + std::string(std::strerror(errno))});
    }
    return trigger;
}

PressureTrigger::~PressureTrigger() {
    if (fd_ >= 0) ::close(fd_);
}

PressureTrigger::PressureTrigger(PressureTrigger&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

PressureTrigger& PressureTrigger::operator=(PressureTrigger&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

} // namespace kobble::platform
