#pragma once

#include <expected>
#include <filesystem>
#include <system_error>
#include <utility>

namespace kobble::platform {

// One running Kobble per data folder: an exclusive lock on a file there, held for the life of the
// process and let go by the system when the process ends, however it ends. Two processes writing
// one database would lose each other's saves.
class InstanceLock {
public:
    static constexpr const char* fileName = "kobble.lock";

    // The lock, `heldElsewhere` when another process has it, or the error that kept it from being
    // tried.
    using Outcome = std::expected<InstanceLock, std::error_code>;
    [[nodiscard]] static Outcome acquire(const std::filesystem::path& folder);
    static bool heldElsewhere(const std::error_code& error);
    // Whether a process holds the folder's lock now, as the kernel's table of locks tells: only
    // read, so a Kobble starting meanwhile never meets a lock of this look's.
    static bool isHeld(const std::filesystem::path& folder);

    InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    InstanceLock& operator=(InstanceLock&&) = delete;
    InstanceLock(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace kobble::platform
