#include "service/fixtures/CoreApplication.hpp"
#include "core/fixtures/Patience.hpp"
#include "service/fixtures/ServiceProcess.hpp"
#include "service/fixtures/TestSigner.hpp"
#include "service/store/SqliteStore.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QWebSocket>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;
using kobble::service::test::ensureCoreApplication;
namespace fs = std::filesystem;

// An authority of this test's own and a certificate it issued for 127.0.0.1.
bool makeCertificates(const fs::path& folder) {
    auto openssl = [&](const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(folder.string()));
        process.start(QStringLiteral("openssl"), arguments);
        return process.waitForFinished(kobble::test::patienceMs) && process.exitCode() == 0;
    };
    std::ofstream(folder / "san.ext") << "subjectAltName=IP:127.0.0.1,DNS:localhost\n";
    return openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                    "-keyout", "ca.key", "-out", "ca.pem", "-days", "1", "-subj", "/CN=Kobble Test CA"}) &&
           openssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout",
                    "server.key", "-out", "server.csr", "-subj", "/CN=localhost"}) &&
           openssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                    "-CAcreateserial", "-out", "server.pem", "-days", "1", "-extfile", "san.ext"});
}

// The status line of GET /v1/app/status over TLS, trusting only the given authority; empty when
// the handshake fails.
std::string statusLineOver(quint16 port, const QList<QSslCertificate>& trusted) {
    QSslSocket socket;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(trusted);
    socket.setSslConfiguration(tls);
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForEncrypted(kobble::test::patienceMs)) return {};
    socket.write("GET /v1/app/status HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    std::string reply;
    while (socket.waitForReadyRead(kobble::test::patienceMs))
        reply += socket.readAll().toStdString();
    return reply.substr(0, reply.find("\r\n"));
}

TEST(ServiceTls, TheServiceSpeaksHttpsWithItsCertificate) {
    QTemporaryDir temp;
    const fs::path folder = temp.path().toStdString();
    ASSERT_TRUE(makeCertificates(folder));
    ServiceProcess service(folder, {.more = R"("certificate":"server.pem","key":"server.key")"});
    ASSERT_TRUE(service.start()) << service.log();
    const auto authority = QSslCertificate::fromPath(QString::fromStdString((folder / "ca.pem").string()));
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
    oak.household =
        kobble::service::store::SqliteStore::open(service.dataFolder())
            .value()
            ->registerHousehold(
                {.id = "oak", .publicKey = oak.publicKey(), .displayName = "Oak", .summary = "{}"})
            .value();
    ASSERT_TRUE(service.start()) << service.log();

    QWebSocket socket;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(QString::fromStdString((folder / "ca.pem").string())));
    socket.setSslConfiguration(tls);
    std::vector<QString> heard;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) {
        heard.push_back(text);
        if (heard.size() == 1) socket.sendTextMessage(QStringLiteral("ping"));
    });
    QNetworkRequest request(QUrl(QStringLiteral("wss://127.0.0.1:%1/v1/live").arg(service.port())));
    for (const auto& [name, value] : oak.signNow("GET", "/v1/live"))
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    socket.open(request);
    QElapsedTimer clock;
    clock.start();
    while (heard.size() < 2 && clock.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(heard, (std::vector<QString>{R"({"type":"hello"})", R"({"type":"pong"})"})) << service.log();
}

} // namespace KOBBLE_TEST_UNIT
