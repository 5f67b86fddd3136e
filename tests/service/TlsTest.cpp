/*
 * Checks the service over TLS from the client's side, once with plain HTTPS requests and once with
 * a signed WebSocket. Both tests make certificates in a temporary folder and have the client trust
 * the test's own authority. The WebSocket test runs the Qt event loop by hand, as its messages
 * arrive only while events are processed.
 */
#include "core/fixtures/Patience.hpp"
#include "service/fixtures/CoreApplication.hpp"
#include "service/fixtures/ServiceProcess.hpp"
#include "service/fixtures/TestSigner.hpp"
#include "service/fixtures/TlsClient.hpp"
#include "service/store/SqliteStore.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QWebSocket>
#include <filesystem>
#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;
using kobble::service::test::ensureCoreApplication;
namespace fs = std::filesystem;

TEST(ServiceTls, TheServiceSpeaksHttpsWithItsCertificate) {
    QTemporaryDir temp;
    const fs::path folder = temp.path().toStdString();
    ASSERT_TRUE(makeCertificates(folder));
    ServiceProcess service(folder, {.more = R"("certificate":"server.pem","key":"server.key")"});
    ASSERT_TRUE(service.start()) << service.log();
    const auto authority = testAuthority(folder);
    // An empty list would equal the untrusting client below, and the two checks could not be told
    // apart.
    ASSERT_FALSE(authority.isEmpty());
    EXPECT_EQ(statusLineOver(service.port(), authority), "HTTP/1.1 200 OK");
    // A client that does not trust the test's authority refuses the service.
    EXPECT_EQ(statusLineOver(service.port(), {}), "");
}

TEST(ServiceTls, TheLiveLinkSpeaksOverTls) {
    ensureCoreApplication();
    QTemporaryDir temp;
    const fs::path folder = temp.path().toStdString();
    ASSERT_TRUE(makeCertificates(folder));
    ServiceProcess service(folder, {.more = R"("certificate":"server.pem","key":"server.key")"});
    TestSigner oak;
    // Registered directly in the data folder before the service starts. The signer takes the id
    // the store answers with.
    oak.household =
        kobble::service::store::SqliteStore::open(service.dataFolder())
            .value()
            ->registerHousehold(
                {.id = "oak", .publicKey = oak.publicKey(), .displayName = "Oak", .summary = "{}"})
            .value();
    ASSERT_TRUE(service.start()) << service.log();

    QWebSocket socket;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(testAuthority(folder));
    socket.setSslConfiguration(tls);
    std::vector<QString> heard;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) {
        heard.push_back(text);
        // Only the first message is answered with a ping, so the pong has to come second.
        if (heard.size() == 1) socket.sendTextMessage(QStringLiteral("ping"));
    });
    QNetworkRequest request(QUrl(QStringLiteral("wss://127.0.0.1:%1/v1/live").arg(service.port())));
    // The signature is made for the same method and path that the request uses.
    for (const auto& [name, value] : oak.signNow("GET", "/v1/live"))
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    socket.open(request);
    QElapsedTimer clock;
    clock.start();
    // Ends at the second message or after 60 seconds; on a timeout the comparison below fails and
    // prints the service's log.
    while (heard.size() < 2 && clock.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(heard, (std::vector<QString>{R"({"type":"hello"})", R"({"type":"pong"})"})) << service.log();
}

} // namespace KOBBLE_TEST_UNIT
