#pragma once

#include "app/services/SignalHub.hpp"
#include "platform/x11/windows/X11ActiveApp.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// The part of the signal snapshot the desktop gives so far: the application in front (as its
// installed desktop entry) and whether its window fills the screen. The model reads the snapshot
// several times a second, so the active window is looked at only every few seconds.
class FrontAppHub final : public app::SignalHub {
public:
    using Read = std::function<std::optional<X11ActiveApp::Front>()>;
    // Seconds on a clock that never goes back.
    using Seconds = std::function<double()>;

    static constexpr double refreshEvery = 5;

    FrontAppHub(Read read, std::vector<std::filesystem::path> dataDirs, Seconds seconds);
    // On the X display; none when it cannot be reached.
    static std::shared_ptr<FrontAppHub> open();

    app::SignalSnapshot snapshot() const override;

private:
    void refresh() const;

    Read read_;
    std::vector<std::filesystem::path> dataDirs_;
    Seconds seconds_;
    // The last look, kept between reads.
    mutable std::optional<double> readAt_;
    mutable std::optional<app::WindowAppHints> hints_;
    mutable app::SignalSnapshot snapshot_;
};

} // namespace kobble::platform
