#pragma once

#include <QObject>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class QSslConfiguration;

namespace kobble::service::server {

class Connection;

// Who serves a connection: what it hears of it.
class ConnectionListener {
public:
    virtual ~ConnectionListener() = default;
    // The connection carries requests from now on: a TLS one once its handshake is done.
    virtual void ready(Connection& connection) = 0;
    // More bytes came in.
    virtual void received(Connection& connection) = 0;
    // Some of what was unsent went out.
    virtual void sent(Connection& connection) = 0;
    // The connection is closed; it is called once, never from within a call on the connection,
    // and the connection may be deleted (later) from it.
    virtual void closed(Connection& connection) = 0;
};

// A client's connection as the server and the live link use it. What came in waits in a buffer
// of its own until it is taken, what goes out waits only while the client has not taken it, and
// both buffers are given back once empty: an idle connection holds little more than its
// descriptor.
class Connection : public QObject {
public:
    ~Connection() override;

    // What came in and was not taken yet: at most the read-ahead, past which the client's bytes
    // wait in its own connection.
    [[nodiscard]] std::string_view received() const { return in_; }
    // Drops bytes from the front of what was received.
    void take(std::size_t bytes);
    // The client's address, as the rates and the per-address cap count it.
    [[nodiscard]] const std::string& peer() const { return peer_; }
    // Whether a request has begun: bytes received, or arrived and not read yet.
    [[nodiscard]] bool hasInput() const;

    // Set by whoever serves the connection, who outlives it; none hears nothing.
    void listen(ConnectionListener* listener) { listener_ = listener; }
    virtual void send(std::string_view bytes) = 0;
    [[nodiscard]] virtual std::size_t unsent() const = 0;
    // Closes once what is unsent went out.
    virtual void close() = 0;
    // Closes at once, dropping what is unsent.
    virtual void abort() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;
    // Whether requests may come: a TLS connection's handshake is done.
    [[nodiscard]] virtual bool ready() const = 0;

protected:
    Connection(std::string peer, std::size_t readAhead);
    [[nodiscard]] virtual int descriptor() const = 0;
    // Reads again once taking bytes made room.
    virtual void resumeReading() = 0;
    // Tells the listener it is closed, at the event loop's next turn.
    void reportClosed();

    std::string in_;
    std::size_t readAhead_;
    ConnectionListener* listener_ = nullptr;

private:
    std::string peer_;
    bool closedReported_ = false;
};

// The address of the peer of an accepted descriptor, as the rates and the caps count it.
[[nodiscard]] std::string peerAddress(int descriptor);
// A plain connection over its accepted descriptor, which it owns and sets non-blocking.
[[nodiscard]] std::unique_ptr<Connection> plainConnection(int descriptor, std::size_t readAhead);
// A TLS connection over its accepted descriptor, which it owns, its handshake begun: it is
// `ready` once the handshake is done, and closes when the handshake fails. None when the
// descriptor cannot be taken (it is closed then).
[[nodiscard]] std::unique_ptr<Connection> secureConnection(int descriptor, const QSslConfiguration& tls,
                                                           std::size_t readAhead);

} // namespace kobble::service::server
