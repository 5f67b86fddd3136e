#pragma once

#include "nearby/service/NearbyTransport.hpp"

#include <memory>

class QTcpServer;

namespace kobble::platform {

// The LAN service's TCP side: a dual-stack listening socket on a port the system picks, and
// connections bound to a local address of the peer's interface. Main thread.
class TcpTransport final : public nearby::NearbyTransport {
public:
    TcpTransport();
    ~TcpTransport() override;
    TcpTransport(const TcpTransport&) = delete;
    TcpTransport& operator=(const TcpTransport&) = delete;

    std::expected<std::uint16_t, nearby::NearbyStartError>
    listen(std::function<void(nearby::NearbyIncoming)> accepted, std::function<void()> failed) override;
    void stopListening() override;
    std::unique_ptr<nearby::NearbyChannel> dial(const nearby::NearbyLookAddress::Bytes& to, std::uint16_t port,
                                                const nearby::NearbyLookAddress::Bytes& from) override;

private:
    void acceptAll();
    void fail();

    std::unique_ptr<QTcpServer> server_;
    std::function<void(nearby::NearbyIncoming)> accepted_;
    std::function<void()> failed_;
};

} // namespace kobble::platform
