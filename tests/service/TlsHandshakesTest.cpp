/*
 * Starts the real service over TLS and holds many connections in unfinished handshakes, to check
 * that other clients are still answered and that the limits by address, in all and in time take
 * hold. RawConnection is a bare socket bound to a chosen loopback address, so one machine can play
 * many clients. Each test starts the service with its own options, opens its connections and then
 * asks for a status line with a complete TLS client. An empty status line means that no answer
 * came.
 */
#include "core/fixtures/Patience.hpp"
#include "service/fixtures/CoreApplication.hpp"
#include "service/fixtures/ServiceProcess.hpp"
#include "service/fixtures/TlsClient.hpp"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;
namespace fs = std::filesystem;

// A TCP connection from a loopback address that sends what it is told and reads nothing.
class RawConnection {
public:
    // Binding before connecting sets the source address the service sees, and port 0 lets the
    // system choose a free port. A failure does not throw; it leaves connected_ false.
    RawConnection(quint16 port, const char* from) : descriptor_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        ::inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in service{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
        ::inet_pton(AF_INET, "127.0.0.1", &service.sin_addr);
        connected_ = ::bind(descriptor_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                     ::connect(descriptor_, reinterpret_cast<sockaddr*>(&service), sizeof service) == 0;
    }
    ~RawConnection() { ::close(descriptor_); }
    // The destructor closes the descriptor, so a copy would close it a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    [[nodiscard]] bool connected() const { return connected_; }
    // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE could end
    // the test process.
    void send(char byte) const { (void)::send(descriptor_, &byte, 1, MSG_NOSIGNAL); }
    // Whether the service closed it; it waits up to `waitMs` for it to.
    [[nodiscard]] bool closedByService(int waitMs = 0) const {
        pollfd watched{.fd = descriptor_, .events = POLLIN, .revents = 0};
        if (::poll(&watched, 1, waitMs) <= 0) return false;
        char byte = 0;
        // MSG_PEEK leaves the byte unread, so asking again gives the same answer. Zero is an
        // orderly close and an error such as a reset counts too, while waiting data means the
        // connection still stands.
        const ssize_t got = ::recv(descriptor_, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int descriptor_;
    bool connected_ = false;
};

using Connections = std::vector<std::unique_ptr<RawConnection>>;

// `count` connections from the address, each silent once connected.
void openFrom(Connections& connections, quint16 port, const char* from, int count) {
    for (int i = 0; i < count; ++i) {
        connections.push_back(std::make_unique<RawConnection>(port, from));
        // ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(connections.back()->connected()) << from;
    }
}

// The first bytes of a ClientHello, whose record says 200 bytes follow.
constexpr char kHelloStart[] = "\x16\x03\x01\x00\xc8\x01\x00\x00\xc4\x03\x03";

// The real service over TLS on 127.0.0.1, with clients that begin handshakes and never end them.
struct TlsHandshakes : ::testing::Test {
    // The order matters: folder is read from temp, and the service is destroyed before the
    // directory it works in is removed.
    QTemporaryDir temp;
    fs::path folder = temp.path().toStdString();
    std::unique_ptr<ServiceProcess> service;

    void SetUp() override {
        ensureCoreApplication();
        ASSERT_TRUE(makeCertificates(folder));
    }
    // `more` is appended straight after the key entry, so it must be empty or begin with a comma.
    void start(const std::string& more) {
        service = std::make_unique<ServiceProcess>(
            folder, ServiceOptions{.more = R"("certificate":"server.pem","key":"server.key")" + more});
        ASSERT_TRUE(service->start()) << service->log();
    }
    std::string statusFrom(const char* address) {
        return statusLineOver(service->port(), testAuthority(folder), address);
    }
};

TEST_F(TlsHandshakes, UnfinishedHandshakesDelayNoOtherClient) {
    start(R"(,"handshakeSeconds":30)");
    Connections silent;
    Connections dribbling;
    // At 100 connections an address, these 500 stay below the 256 from one address that the next
    // test needs to be refused.
    for (const char* from : {"127.0.0.2", "127.0.0.3"})
        openFrom(silent, service->port(), from, 100);
    for (const char* from : {"127.0.0.4", "127.0.0.5", "127.0.0.6"})
        openFrom(dribbling, service->port(), from, 100);
    // The length is explicit because the bytes contain zeros, at which a plain C string would end
    // after three bytes; the -1 drops the literal's own terminator. Each round sends one byte on
    // every connection.
    for (const char byte : std::string_view(kHelloStart, sizeof kHelloStart - 1)) {
        for (const auto& connection : dribbling)
            connection->send(byte);
    }

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(statusFrom("127.0.0.1"), "HTTP/1.1 200 OK") << service->log();
    RecordProperty("answeredInMs", static_cast<int>(clock.elapsed()));
    // Answered while every unfinished handshake still stands, not once theirs ran out.
    const auto closed = [](const Connections& connections) {
        return std::ranges::count_if(connections,
                                     [](const auto& connection) { return connection->closedByService(); });
    };
    EXPECT_EQ(closed(silent), 0);
    EXPECT_EQ(closed(dribbling), 0);
}

TEST_F(TlsHandshakes, UnfinishedHandshakesCountAgainstTheirAddress) {
    start(R"(,"handshakeSeconds":30)");
    Connections silent;
    // These 256 use up what one address may hold, so a further client from it gets nothing while
    // its neighbour is still answered.
    openFrom(silent, service->port(), "127.0.0.2", 256);
    EXPECT_EQ(statusFrom("127.0.0.2"), "");
    EXPECT_EQ(statusFrom("127.0.0.3"), "HTTP/1.1 200 OK") << service->log();
}

TEST_F(TlsHandshakes, UnfinishedHandshakesCountInAllAndRunOutInTheirTime) {
    // Time enough to open them all and be refused on a busy machine.
    start(R"(,"liveLinks":1,"connections":100,"handshakeSeconds":10)");
    Connections silent;
    // Here one address fills the total of 100, so even a client from another address is turned
    // away.
    openFrom(silent, service->port(), "127.0.0.2", 100);
    EXPECT_EQ(statusFrom("127.0.0.3"), "");
    // Dropped once the handshake's time is up.
    EXPECT_TRUE(std::ranges::all_of(silent, [](const auto& connection) {
        return connection->closedByService(kobble::test::patienceMs);
    }));
    // The expired handshakes must have given back their places, as the same client now gets
    // through.
    EXPECT_EQ(statusFrom("127.0.0.3"), "HTTP/1.1 200 OK") << service->log();
}

} // namespace KOBBLE_TEST_UNIT
