#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kobble::friends {

// The signed request that opens the live socket: its address and the header fields that go with
// the upgrade.
struct LiveRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;

    bool operator==(const LiveRequest&) const = default;
};

// One text message, as received.
struct LiveText {
    std::string message;

    bool operator==(const LiveText&) const = default;
};

// The socket ended. `status` is the HTTP status of its opening reply when one is known: 101 for
// a socket that was upgraded and later dropped, none when no reply came.
struct LiveClosed {
    std::optional<int> status;

    bool operator==(const LiveClosed&) const = default;
};

using LiveSocketEvent = std::variant<LiveText, LiveClosed>;
using LiveSocketEvents = std::function<void(LiveSocketEvent)>;

// One web socket to the service. It reports nothing after `cancel()` or once it is destroyed.
class LiveSocket {
public:
    virtual ~LiveSocket() = default;
    // Starts connecting.
    virtual void resume() = 0;
    // Sends the keep-alive text "ping".
    virtual void sendPing() = 0;
    // Closes the socket and stops its events.
    virtual void cancel() = 0;
};

class LiveSocketFactory {
public:
    virtual ~LiveSocketFactory() = default;
    // A socket for the request, not yet started; `events` is always called on the main thread,
    // each event in a turn of its own (never from inside a call on the socket).
    [[nodiscard]] virtual std::unique_ptr<LiveSocket> open(const LiveRequest& request,
                                                           LiveSocketEvents events) = 0;
};

} // namespace kobble::friends
