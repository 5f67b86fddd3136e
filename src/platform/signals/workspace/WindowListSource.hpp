#pragma once

#include "platform/signals/AbsenceNote.hpp"
#include "platform/signals/source/SourceRun.hpp"
#include "platform/x11/windows/DesktopWindows.hpp"
#include "signals/SignalSource.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kobble::platform {

// The window-list source: how many ordinary windows are on screen, whether the front
// application has one (its active window is ordinary: X11 windows do not reliably tell their
// application, so its other windows are not looked for), and whether it runs full screen (its
// active window asked the window manager for _NET_WM_STATE_FULLSCREEN).
//
// It reads the process's one window list, which the stage shares (`DesktopWindows`), and is told
// of changes by the X server rather than polling: a reading at start, then one after changes, at
// most once a second.
class WindowListSource final : public signals::SignalSource {
public:
    // Windows of `ownProcess` (this program's pets) are not counted.
    explicit WindowListSource(std::string display = {}, std::optional<std::uint32_t> ownProcess = std::nullopt);
    ~WindowListSource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;

    struct Counts {
        int windowCount = 0;
        bool fullScreen = false;
        bool frontWindowExists = false;
        bool operator==(const Counts&) const = default;
    };
    static Counts countsOf(const DesktopWindows::Reading& reading);

private:
    std::string display_;
    std::optional<std::uint32_t> ownProcess_;
    AbsenceNote absent_{"windows"};
    SourceRun run_;
    std::shared_ptr<DesktopWindows> windows_;
    std::unique_ptr<DesktopWindows::Watch> watch_; // dropped first: it calls into the fields above
};

} // namespace kobble::platform
