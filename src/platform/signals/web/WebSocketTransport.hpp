#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kobble::platform {

// Who hears a web socket, by the name its caller gave it, on the transport's own thread.
class WebSocketListener {
public:
    virtual ~WebSocketListener() = default;
    // A text message, or none for a binary one.
    virtual void message(std::uint64_t id, std::optional<std::string> text) = 0;
    // The connection failed or the server closed it; nothing more comes of it.
    virtual void ended(std::uint64_t id) = 0;
};

// How a source keeps a web socket open, so its protocol can be tested against any server. The
// caller names each connection.
class WebSocketTransport {
public:
    using Id = std::uint64_t;

    static constexpr int goingAway = 1001;

    virtual ~WebSocketTransport() = default;
    // Any thread; the transport keeps the listener while the connection lasts.
    virtual void open(Id id, const std::string& url, std::shared_ptr<WebSocketListener> listener) = 0;
    virtual void send(Id id, std::string text) = 0;
    // Closes with the code and no reason; the listener hears nothing more of the connection.
    virtual void close(Id id, int code) = 0;
};

} // namespace kobble::platform
