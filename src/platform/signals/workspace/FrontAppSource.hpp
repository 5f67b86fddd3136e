#pragma once

#include "app/links/InstalledApps.hpp"
#include "app/usage/DesktopApps.hpp"
#include "core/time/Date.hpp"
#include "platform/signals/AbsenceNote.hpp"
#include "platform/signals/source/SourceRun.hpp"
#include "platform/x11/windows/DesktopWindows.hpp"
#include "signals/SignalSource.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace kobble::platform {

// The front-application source: which application is in front, which are running and since when,
// and when a call application was last in front. Applications are named by their installed
// desktop entries, found from what their windows say (_GTK_APPLICATION_ID, WM_CLASS); a window
// without one names no application. Launch times come from the window's process (_NET_WM_PID).
//
// It reads the process's one window list (`DesktopWindows`), on its thread, and is told of
// changes by the X server rather than polling: a reading at start, then one whenever the active
// window or the set of windows the window manager lists has changed, at most once a second.
// Without an X display it stays quiet.
class FrontAppSource final : public signals::SignalSource {
public:
    using Clock = std::function<core::Date()>;

    // Entries of more distinct window names than this are looked up again rather than kept.
    static constexpr std::size_t maxRemembered = 256;

    // `ownProcess` names the window list this process's other readers share.
    explicit FrontAppSource(std::string display = {}, std::optional<std::uint32_t> ownProcess = std::nullopt,
                            std::vector<std::filesystem::path> dataDirs = app::xdgDataDirs(),
                            Clock clock = &core::Date::now);
    ~FrontAppSource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;

private:
    using HintsKey = std::tuple<std::optional<std::string>, std::optional<std::string>, std::optional<std::string>>;
    struct Launch {
        std::optional<std::uint32_t> pid;
        core::Date at;
    };
    // What the applications were last read for: the active window and the listed ones, sorted.
    using Seen = std::tuple<std::optional<xcb_window_t>, std::vector<xcb_window_t>>;

    void changed(SourceRun::Ticket ticket, const DesktopWindows::Reading& reading);
    std::optional<std::string> entryFor(const app::WindowAppHints& hints);
    core::Date launchOf(const std::string& entry, std::optional<std::uint32_t> pid, core::Date now);

    std::string display_;
    std::optional<std::uint32_t> ownProcess_;
    std::vector<std::filesystem::path> dataDirs_;
    Clock clock_;
    AbsenceNote absent_{"frontApp"};
    SourceRun run_;
    // The reader's thread only:
    std::optional<Seen> seen_;
    std::map<HintsKey, std::optional<std::string>> entries_;
    // A launch time, once worked out, stays as long as the same process runs, so a re-read
    // changes nothing.
    std::map<std::string, Launch> launches_;
    std::shared_ptr<DesktopWindows> windows_;
    std::unique_ptr<DesktopWindows::Watch> watch_; // dropped first: it calls into the fields above
};

} // namespace kobble::platform
