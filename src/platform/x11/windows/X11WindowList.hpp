#pragma once

#include "core/executors/SerialQueue.hpp"
#include "platform/x11/windows/WindowListReader.hpp"
#include "platform/x11/XcbConnection.hpp"
#include "stage/desktop/WindowList.hpp"

#include <QObject>
#include <atomic>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>

namespace kobble::platform {

// Other applications' windows, read on a connection of their own on the queue
// "kobble.stage.surfaces", so the main thread never waits for the X server. Answers arrive on
// the main thread through its Qt event loop; none arrives once this object is gone.
class X11WindowList final : public stage::WindowList {
public:
    // `clock` is asked on the queue's thread.
    [[nodiscard]] static std::expected<std::unique_ptr<X11WindowList>, XcbConnection::Error> open(
        const std::string& display, std::optional<std::uint32_t> ownProcess,
        WindowListReader::Clock clock = std::chrono::steady_clock::now);

    void read(Answer answer) override;
    // Round trips made by the reads so far (a read that asks the server takes two).
    std::uint64_t roundTrips() const { return roundTrips_.load(); }

private:
    X11WindowList(std::unique_ptr<XcbConnection> connection, std::optional<std::uint32_t> ownProcess,
                  WindowListReader::Clock clock);

    // Declared first, destroyed last: the queue has stopped by then, so nothing posts to it.
    QObject mainThread_;
    std::unique_ptr<XcbConnection> connection_;
    WindowListReader reader_;
    std::atomic<std::uint64_t> roundTrips_ = 0;
    core::SerialQueue queue_{"kobble.stage.surfaces"};
};

} // namespace kobble::platform
