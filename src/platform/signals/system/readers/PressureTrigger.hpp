#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <string>

namespace kobble::platform {

// A kernel notice of memory stalls (a pressure stall trigger): its descriptor turns ready for
// POLLPRI when tasks have waited for memory `stall` in total within `window`, at most once a
// window. Kernels since 6.5 let any user arm one whose window is a whole number of 2 s; older
// ones want CAP_SYS_RESOURCE, and then the figures are read on a timer instead.
class PressureTrigger {
public:
    struct [[nodiscard]] Refused {
        std::string why;
    };

    // Refused unless `file` is the kernel's own pressure file and the kernel takes the trigger.
    [[nodiscard]] static std::expected<PressureTrigger, Refused> arm(const std::filesystem::path& file,
                                                                     std::chrono::microseconds stall,
                                                                     std::chrono::microseconds window);
    ~PressureTrigger();
    PressureTrigger(PressureTrigger&& other) noexcept;
    PressureTrigger& operator=(PressureTrigger&& other) noexcept;

    int fd() const { return fd_; }

private:
    explicit PressureTrigger(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace kobble::platform
