/*
 * Runs the service inside the test process with time-outs of 200 ms and watches over a raw socket
 * what it writes before it closes the connection. One test stalls in the middle of a request, the
 * other falls silent after an answered one. The event loop is pumped while waiting, since the
 * service's timers run on it too.
 */
#include "service/fixtures/CoreApplication.hpp"
#include "core/fixtures/Patience.hpp"
#include "service/program/Service.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service;
using kobble::service::test::ensureCoreApplication;
using namespace std::chrono_literals;

// The service in this process with short time-outs, and a raw connection to it.
struct ShortTimeouts : ::testing::Test {
    QTemporaryDir folder;
    std::unique_ptr<program::Service> service;

    void SetUp() override {
        ensureCoreApplication();
        program::ServiceSetup setup{.data = folder.path().toStdString()};
        setup.keys = {kobble::core::ed25519::generate(), kobble::core::ed25519::generate(),
                      kobble::core::ed25519::generate()};
        // Short enough to run out quickly, and far below the 10 seconds untilClosed waits.
        setup.timeouts = {.request = 200ms, .idle = 200ms};
        setup.now = [] { return std::int64_t{1'800'000'000'000}; };
        auto started = program::Service::start(std::move(setup));
        ASSERT_TRUE(started.has_value()) << started.error();
        service = std::move(*started);
    }

    // What the service wrote before it closed the connection; empty when it kept it open.
    std::string untilClosed(QTcpSocket& socket) {
        std::string received;
        QElapsedTimer clock;
        clock.start();
        // The loop also ends when the time is up, so the tests check the socket's state besides
        // the text.
        while (socket.state() != QAbstractSocket::UnconnectedState && clock.elapsed() < 10'000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
            received += socket.readAll().toStdString();
        }
        // Bytes that came in with the close may still sit in the buffer after the last pass.
        return received + socket.readAll().toStdString();
    }
};

TEST_F(ShortTimeouts, AHalfSentRequestIsAnswered408AndTheConnectionCloses) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, service->port());
    ASSERT_TRUE(socket.waitForConnected(kobble::test::patienceMs));
    // Promises 50 bytes of body and sends 12, so the service is left waiting for the other 38.
    socket.write("POST /v1/households HTTP/1.1\r\nContent-Length: 50\r\n\r\n{\"publicKey\"");
    const std::string received = untilClosed(socket);
    EXPECT_TRUE(received.starts_with("HTTP/1.1 408 ")) << received;
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);
}

TEST_F(ShortTimeouts, AnIdleKeptAliveConnectionIsClosedAfterItsAnswer) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, service->port());
    ASSERT_TRUE(socket.waitForConnected(kobble::test::patienceMs));
    socket.write("GET /v1/app/status HTTP/1.1\r\n\r\n");
    const std::string received = untilClosed(socket);
    EXPECT_TRUE(received.starts_with("HTTP/1.1 200 ")) << received;
    // Nothing was under way when the idle time ran out, so the connection closes without a second
    // answer.
    EXPECT_EQ(received.find("408"), std::string::npos);
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);
}

} // namespace KOBBLE_TEST_UNIT
