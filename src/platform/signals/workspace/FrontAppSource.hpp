#pragma once

#include "app/links/InstalledApps.hpp"
#include "app/usage/DesktopApps.hpp"
#include "core/time/Date.hpp"
#include "platform/signals/source/SourceLoop.hpp"
#include "signals/SignalSource.hpp"

#include <atomic>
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

class X11ActiveApp;
class X11RootWatch;

// The front-application source: which application is in front, which are running and since when,
// and when a call application was last in front. Applications are named by their installed
// desktop entries, found from what their windows say (_GTK_APPLICATION_ID, WM_CLASS); a window
// without one names no application. Launch times come from the window's process (_NET_WM_PID).
//
// Nothing is polled: it reads at start and whenever the window manager changes the active window
// or the list of windows, on "kobble.signals.frontApp". Without an X display it stays quiet.
class FrontAppSource final : public signals::SignalSource {
public:
    using Clock = std::function<core::Date()>;

    // Entries of more distinct window names than this are looked up again rather than kept.
    static constexpr std::size_t maxRemembered = 256;

    explicit FrontAppSource(std::string display = {}, std::vector<std::filesystem::path> dataDirs = app::xdgDataDirs(),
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

    bool open(SourceLoop::Ticket ticket);
    void refresh(SourceLoop::Ticket ticket);
    std::optional<std::string> entryFor(const app::WindowAppHints& hints);
    core::Date launchOf(const std::string& entry, std::optional<std::uint32_t> pid, core::Date now);

    std::string display_;
    std::vector<std::filesystem::path> dataDirs_;
    Clock clock_;
    // Queue only:
    std::unique_ptr<X11ActiveApp> reader_;
    std::unique_ptr<X11RootWatch> watch_;
    std::map<HintsKey, std::optional<std::string>> entries_;
    // A launch time, once worked out, stays as long as the same process runs, so a re-read
    // changes nothing.
    std::map<std::string, Launch> launches_;
    std::atomic<bool> refreshWaiting_ = false;
    SourceLoop loop_; // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
