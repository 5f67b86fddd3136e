#pragma once

#include "platform/signals/web/WebSocketTransport.hpp"

#include <QObject>
#include <cstddef>
#include <map>

class QWebSocket;

namespace kobble::platform {

// Web sockets through QtWebSockets on the main thread: made there, and every message comes
// there. A message larger than `maxMessage` ends the connection.
class QtWebSocketTransport final : public WebSocketTransport {
public:
    explicit QtWebSocketTransport(std::size_t maxMessage);
    ~QtWebSocketTransport() override;

    void open(Id id, const std::string& url, std::shared_ptr<WebSocketListener> listener) override;
    void send(Id id, std::string text) override;
    void close(Id id, int code) override;

private:
    void end(Id id);

    // Declared first, destroyed last: calls handed over after it is gone are dropped.
    QObject mainThread_;
    std::size_t maxMessage_;
    std::map<Id, QWebSocket*> sockets_; // main thread only
};

} // namespace kobble::platform
