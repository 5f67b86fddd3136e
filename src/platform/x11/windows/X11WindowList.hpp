#pragma once

#include "platform/x11/windows/DesktopWindows.hpp"
#include "stage/desktop/WindowList.hpp"

#include <QObject>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>

namespace kobble::platform {

// Other applications' windows for the stage, from the process's one reading of them
// (`DesktopWindows`), so the main thread never waits for the X server, behind Kobble's own. Answers arrive on the main
// thread through its Qt event loop; none arrives once this object is gone.
class X11WindowList final : public stage::WindowList {
public:
    // `clock` is asked on the reader's thread, and used when this call opens the reader.
    [[nodiscard]] static std::expected<std::unique_ptr<X11WindowList>, XcbConnection::Error> open(
        const std::string& display, std::optional<std::uint32_t> ownProcess,
        WindowListReader::Clock clock = std::chrono::steady_clock::now);
    ~X11WindowList() override;

    void read(Answer answer) override;
    bool followChanges(std::function<void()> changed) override;
    // Round trips made by the reads of the shared reader so far (a read that asks the server takes two).
    std::uint64_t roundTrips() const { return windows_->roundTrips(); }

private:
    explicit X11WindowList(std::shared_ptr<DesktopWindows> windows) : windows_(std::move(windows)) {}

    QObject mainThread_;
    std::shared_ptr<DesktopWindows> windows_;
    std::unique_ptr<DesktopWindows::Watch> watch_;
};

} // namespace kobble::platform
