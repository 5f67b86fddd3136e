#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kobble::platform {

// How a source keeps a web socket open, so its protocol can be tested against any server. The
// caller names each connection; the handlers run on the transport's own thread.
class WebSocketTransport {
public:
    using Id = std::uint64_t;

    struct Handlers {
        // A text message, or none for a binary one.
        std::function<void(Id, std::optional<std::string>)> message;
        // The connection failed or the server closed it; nothing more comes of it.
        std::function<void(Id)> ended;
    };

    static constexpr int goingAway = 1001;

    virtual ~WebSocketTransport() = default;
    // Any thread.
    virtual void open(Id id, const std::string& url, Handlers handlers) = 0;
    virtual void send(Id id, std::string text) = 0;
    // Closes with the code and no reason; no handler of the connection runs afterwards.
    virtual void close(Id id, int code) = 0;
};

} // namespace kobble::platform
