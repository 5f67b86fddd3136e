/*
 * Checks how VersionService turns the app's configuration into a status address and a key, and how
 * its verdict follows from signed answers and from the policy kept in the defaults. Service joins
 * a loopback server that records requests, a signer and in-memory defaults; gate() builds a
 * VersionService over them, serve() sets the answer and check() runs one question through to its
 * verdict. Several tests first keep a signed policy that retires this version while the server
 * offers a different one, so the verdict shows which of the two was used.
 */
#include "platform/version/VersionService.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/fixtures/RecordedServer.hpp"
#include "versiongate/StatusBody.hpp"
#include "versiongate/fixtures/StatusSigner.hpp"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// Standard base64 of 31, 32 and 33 bytes.
const std::string key31 = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==";
// Base64 of 31, 32 or 33 bytes is 44 characters long each time, so the length of the text cannot
// tell these keys apart; only the decoded length does.
const std::string key32 = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
const std::string key33 = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";

// The result of parse is dereferenced unchecked, so callers must pass JSON that parses.
content::AppConfig config(const std::string& json) {
    return *content::AppConfig::parse(json);
}

// Pastes both values in unescaped, which suits the URLs and base64 texts passed here.
std::string serviceConfig(const std::string& base, const std::string& key) {
    return R"({"KLDomain": "kobble.app", "KLFriendsAPI": ")" + base + R"(", "KLPacksKey": ")" + key + "\"}";
}

TEST(VersionService, PolicyAddressUnderTheFriendsServiceUnlessThePlaceholderDomain) {
    struct Case {
        std::string json;
        // nullopt where the settings must hold no address at all.
        std::optional<std::string> url;
    };
    // The path is joined with one slash whether or not the base ends in one: ".../base/" gives
    // ".../base/v1/app/status". The kobble.example.org domain and the ftp scheme each lead to no
    // address, though the rest of the entry is in order.
    const Case cases[] = {
        {R"({"KLDomain": "kobble.app", "KLFriendsAPI": "https://api.kobble.app"})",
         "https://api.kobble.app/v1/app/status"},
        {R"({"KLDomain": "kobble.app", "KLFriendsAPI": "https://api.kobble.app/base/"})",
         "https://api.kobble.app/base/v1/app/status"},
        {R"({"KLDomain": "kobble.example.org", "KLFriendsAPI": "https://api.kobble.app"})", std::nullopt},
        {R"({"KLDomain": "kobble.app", "KLFriendsAPI": "ftp://api.kobble.app"})", std::nullopt},
        // The keys `kobble-service keys` prints name no domain: the status is the service's own.
        {R"({"KLFriendsAPI": "http://127.0.0.1:8443/"})", "http://127.0.0.1:8443/v1/app/status"},
    };
    for (const auto& c : cases) {
        const auto settings = VersionService::settings(config(c.json), "1.2", "7");
        EXPECT_EQ(settings.url ? std::optional(settings.url->toString().toStdString()) : std::nullopt, c.url)
            << c.json;
    }
}

TEST(VersionService, UnknownVersionAndBuildAreZero) {
    const auto settings = VersionService::settings(config("{}"), "", "");
    EXPECT_EQ(settings.version, "0");
    EXPECT_EQ(settings.build, "0");
    // No version is passed in here; it has to be the one compiled into the build.
    EXPECT_EQ(VersionService::settingsForThisBuild(config("{}")).version, KOBBLE_VERSION_NUMBER);
}

// The service on loopback, whose status the test signs, and a gate on this program at 1.5.
struct Service {
    // Members are initialised in the order they are declared, so this has to stay above server.
    // The comma expression makes the call and then yields true.
    bool application = (test::ensureCoreApplication(), true); // before the server's sockets
    versiongate::test::StatusSigner signer;
    test::RecordedServer server{404, {}};
    // Shared with each gate, so a test can put a policy in before a check and read what is kept
    // after it.
    std::shared_ptr<versiongate::MemoryDefaults> defaults = std::make_shared<versiongate::MemoryDefaults>();

    // Version 1.5 lies between the minimum versions the tests sign: 2.0 retires it, 1.0 allows it.
    std::shared_ptr<VersionService> gate(const std::string& base, const std::string& key,
                                         QtHttpTransport::Options options = VersionService::statusOptions()) {
        return std::make_shared<VersionService>(
            VersionService::settings(config(serviceConfig(base, key)), "1.5", "150"), defaults,
            std::make_shared<QtHttpTransport>(options));
    }
    std::shared_ptr<VersionService> gate() { return gate(server.base(), signer.publicKeyText()); }

    void serve(int status, std::string body) {
        // The server's base already ends in /api, and the service adds v1/app/status to it.
        server.answer("/api/v1/app/status", {status, QByteArray::fromStdString(body)});
    }
    std::string policy(const std::string& payload) const { return signer.body({.policy = payload}); }

    // Turns the event loop until the callback has run. If it does not come, the failure is
    // recorded and nullopt returned, which equals no verdict, so the caller's comparison fails as
    // well.
    static std::optional<app::VersionVerdict> check(VersionService& gate) {
        std::optional<app::VersionVerdict> verdict;
        gate.check([&](app::VersionVerdict v) { verdict = std::move(v); });
        if (!test::runUntil([&] { return verdict.has_value(); })) ADD_FAILURE() << "no verdict came";
        return verdict;
    }
};

const std::string retiring = R"({"minimumVersion": "2.0", "message": "Kobble 2 is out", "issued": 10})";
const app::VersionVerdict retired = app::VersionVerdict::retired("Kobble 2 is out");

TEST(VersionService, AStatusTheServiceSignsIsAskedForKeptAndAnswered) {
    Service s;
    s.serve(200,
            s.signer.body({.policy = retiring, .switches = R"({"services": {"news": {"enabled": false}}})"}));
    const auto gate = s.gate();
    EXPECT_EQ(Service::check(*gate), retired);
    EXPECT_EQ(s.server.requests, (std::vector<std::string>{"GET /api/v1/app/status HTTP/1.1"}));
    EXPECT_EQ(gate->cachedVerdict(), retired);
    EXPECT_FALSE(gate->cachedSwitches().isOn("news"));

    // Issued at 11, after the kept policy's 10, and 1.5 meets its minimum of 1.0, so it replaces
    // the kept one.
    s.serve(200, s.policy(R"({"minimumVersion": "1.0", "issued": 11})"));
    EXPECT_EQ(Service::check(*gate), app::VersionVerdict::allowed());
    EXPECT_EQ(gate->cachedVerdict(), app::VersionVerdict::allowed());
}

TEST(VersionService, WithoutAnAnswerToTakeTheKeptPolicyStands) {
    Service s;
    const std::string kept = s.policy(retiring);
    // Properly signed, newer than the kept policy (20 against 10) and without a minimum version:
    // if any case below took it, the verdict would no longer be retired.
    const std::string allowing = s.policy(R"({"issued": 20})");
    s.defaults->write(versiongate::documentKind<protocol::VersionStatus>.defaultsKey, kept);
    struct Case {
        const char* what;
        int status;
        std::string body;
    };
    // Only the status code or the size stands against each answer. In the last case the spaces
    // after the JSON push a 200 past maxBodyBytes without touching what was signed.
    const Case cases[] = {
        {"not modified", 304, allowing},
        {"missing", 404, allowing},
        {"failing", 500, allowing},
        {"larger than a status may be", 200, allowing + std::string(versiongate::maxBodyBytes, ' ')},
    };
    const auto gate = s.gate();
    for (const auto& c : cases) {
        s.serve(c.status, c.body);
        EXPECT_EQ(Service::check(*gate), retired) << c.what;
        EXPECT_EQ(s.defaults->read(versiongate::documentKind<protocol::VersionStatus>.defaultsKey), kept)
            << c.what;
    }
}

TEST(VersionService, ADroppedConnectionOrABodyHeldBackAnswersFromTheKeptPolicy) {
    Service s;
    s.defaults->write(versiongate::documentKind<protocol::VersionStatus>.defaultsKey, s.policy(retiring));
    // Reads the request, then drops the connection without a word.
    QTcpServer dropping;
    QByteArray request;
    ASSERT_TRUE(dropping.listen(QHostAddress::LocalHost));
    QObject::connect(&dropping, &QTcpServer::newConnection, &dropping, [&] {
        // One newConnection signal can stand for several waiting sockets, hence the loop.
        while (QTcpSocket* socket = dropping.nextPendingConnection()) {
            // The request may arrive in pieces, so it is gathered until the blank line that ends
            // the headers. Dropping the connection sooner could lose headers that are checked
            // below.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&request, socket] {
                request += socket->readAll();
                if (request.contains("\r\n\r\n")) socket->abort();
            });
        }
    });
    const auto dropped =
        s.gate("http://127.0.0.1:" + std::to_string(dropping.serverPort()), s.signer.publicKeyText());
    EXPECT_EQ(Service::check(*dropped), retired);
    // A plain GET for JSON: nothing signed, no cookies.
    EXPECT_TRUE(request.startsWith("GET /v1/app/status HTTP/1.1\r\n")) << request.toStdString();
    // Header names are case-insensitive, so the request is lowered first; the leading line break
    // ties each match to the start of a header.
    EXPECT_TRUE(request.toLower().contains("\r\naccept: application/json\r\n")) << request.toStdString();
    EXPECT_FALSE(request.toLower().contains("\r\ncookie:")) << request.toStdString();
    EXPECT_FALSE(request.toLower().contains("\r\nauthorization:")) << request.toStdString();

    // Held past the time the client waits for data, which the test shortens.
    s.serve(200, s.policy(R"({"issued": 20})"));
    s.server.hold();
    auto options = VersionService::statusOptions();
    options.idleTimeoutMs = 50;
    const auto held = s.gate(s.server.base(), s.signer.publicKeyText(), options);
    EXPECT_EQ(Service::check(*held), retired);
    // The held gate asked once and did not try again; the dropped one went to the other server.
    EXPECT_EQ(s.server.requests.size(), 1u);
}

TEST(VersionService, WithoutAServiceOrAKeyOfThirtyTwoBytesNothingIsAsked) {
    Service s;
    s.serve(200, s.policy(R"({"minimumVersion": "1.0"})"));
    // A retiring policy is kept throughout, yet the gates that do not ask must answer allowed from
    // check().
    s.defaults->write(versiongate::documentKind<protocol::VersionStatus>.defaultsKey, s.policy(retiring));
    struct Case {
        std::string json;
        bool asks;
    };
    // The last entry has the right server and the signer's key, so its domain alone keeps it from
    // asking.
    const Case cases[] = {
        {serviceConfig(s.server.base(), key31), false},
        {serviceConfig(s.server.base(), key33), false},
        {serviceConfig(s.server.base(), key32), true},
        {R"({"KLDomain": "kobble.example", "KLFriendsAPI": ")" + s.server.base() + R"(", "KLPacksKey": ")" +
             s.signer.publicKeyText() + "\"}",
         false},
    };
    for (const auto& c : cases) {
        VersionService gate(VersionService::settings(config(c.json), "1.5", "150"), s.defaults,
                            std::make_shared<QtHttpTransport>(VersionService::statusOptions()));
        EXPECT_EQ(gate.asks(), c.asks) << c.json;
        // The gate that would ask is never told to check, so the server's list of requests must
        // still be empty after the loop.
        if (c.asks) continue;
        std::optional<app::VersionVerdict> verdict;
        // The event loop is not run here: the callback has to come before check() returns.
        gate.check([&](app::VersionVerdict v) { verdict = v; });
        EXPECT_EQ(verdict, app::VersionVerdict::allowed()) << c.json; // at once
    }
    EXPECT_TRUE(s.server.requests.empty());
    // The kept policy still answers without the network where the key is the service's.
    VersionService placeholder(VersionService::settings(config(cases[3].json), "1.5", "150"), s.defaults,
                               std::make_shared<QtHttpTransport>(VersionService::statusOptions()));
    // cases[3] holds the key that signed the kept policy, so cachedVerdict() gives retired where
    // check() gave allowed.
    EXPECT_EQ(placeholder.cachedVerdict(), retired);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
