/*
 * Runs the real service against a fake HTTPS upstream and checks what households get from its
 * weather, rates, scores and flights routes. The fixture makes certificates, then the upstream,
 * then a service whose config points at that upstream; SetUp loads good answers, starts the
 * process and connects a client. Tests register households through the client, send signed GETs
 * with ask, and compare the replies with the upstream's call counts, which tell a fetch from an
 * answer the service had kept. Upstream answers can be swapped while the service runs, so a test
 * sets them before the request that fetches.
 */
#include "service/fixtures/CoreApplication.hpp"
#include "service/fixtures/FakeUpstream.hpp"
#include "service/fixtures/HttpClient.hpp"
#include "service/fixtures/Registration.hpp"
#include "service/fixtures/RunningService.hpp"
#include "service/fixtures/ScoresUpstreamBodies.hpp"
#include "service/fixtures/ServiceProcess.hpp"
#include "service/fixtures/TlsClient.hpp"
#include "service/fixtures/UpstreamFormats.hpp"

#include <QTemporaryDir>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;
using nlohmann::json;
namespace fs = std::filesystem;

// Written into the config and later compared with what the upstream received, which shows that the
// configured name is the one sent.
constexpr const char* kUserAgent = "kobble-service-test/1 tests@example.org";

// Runs inside a member initializer, before SetUp. It returns a value, so it can only use EXPECT: a
// failure here is recorded and the fixture is still built.
fs::path withCertificates(const QTemporaryDir& folder) {
    ensureCoreApplication();
    const fs::path path = folder.path().toStdString();
    EXPECT_TRUE(makeCertificates(path));
    return path;
}

// The real service with its web sources on a fake upstream, and households to ask it.
struct WebRoutes : ::testing::Test {
    // The order of these members matters, as each is initialized from those above it: the
    // certificates need the folder, the upstream needs the certificates, and the service's config
    // needs the upstream's URLs. Destruction runs the other way, so the folder goes after the
    // service and the upstream that were given paths in it.
    QTemporaryDir folder;
    fs::path certificates = withCertificates(folder);
    FakeUpstream upstream{certificates};
    ServiceProcess service{certificates / "service", {.more = webSection()}};
    std::unique_ptr<HttpClient> client;

    // Short enough that the tests of a hanging upstream end soon, long enough for any loopback answer.
    static constexpr int kFetchSeconds = 3;

    // Called while the service member is being initialized, so it may read only members declared
    // above that one. Doubled braces come out as single ones in the JSON. Each source gets its own
    // path on the one upstream, which lets calls be counted per source; flights are given no
    // source on purpose.
    std::string webSection() const {
        return fmt::format(R"("web": {{"userAgent": "{}", "authorities": "{}", "fetchSeconds": {},
                                       "fetchKilobytes": 256, "sources": {{
                                       "metno": {{"base": "{}"}}, "ecb": {{"base": "{}"}}}},
                                       "scores": {{"openLigaDb": "{}"}}}})",
                           kUserAgent, (certificates / "ca.pem").string(), kFetchSeconds,
                           upstream.url("/weather"), upstream.url("/rates"), upstream.url("/oldb"));
    }

    void SetUp() override {
        // Good answers are in place before the service starts, so a test that arranges nothing
        // still gets a 200 from weather and rates.
        upstream.answer("/weather", {.status = 200, .body = std::string(kMetCompact), .headers = {}});
        upstream.answer("/rates", {.status = 200, .body = std::string(kEcbDaily), .headers = {}});
        // A fatal failure in SetUp skips the test body, so no test runs with a null client. The
        // port is read only after the start has succeeded.
        ASSERT_TRUE(service.start()) << service.log();
        client = std::make_unique<HttpClient>(service.port());
    }

    // Uses whichever client the fixture holds at the moment; a test may replace it between calls.
    std::optional<Reply> ask(const TestSigner& household, const std::string& target) {
        return client->sendSigned(household, "GET", target);
    }
};

TEST_F(WebRoutes, WeatherAndRatesAreAnsweredInTheFormTheHouseholdsRead) {
    const TestSigner oak = joinThrough(*client, "Oak");
    const auto weather = ask(oak, "/v1/weather?lat=59.9&lon=10.8");
    ASSERT_TRUE(weather.has_value());
    ASSERT_EQ(weather->status, 200) << weather->body;
    EXPECT_EQ(upstream.lastUserAgent(), kUserAgent);
    const json summary = json::parse(weather->body);
    EXPECT_DOUBLE_EQ(summary.at("temperatureC"), -2.5);
    // The coming day's steps, not the one past it.
    EXPECT_DOUBLE_EQ(summary.at("highC"), 0.4);
    EXPECT_DOUBLE_EQ(summary.at("lowC"), -4.6);
    // Two thirds has no exact binary form, so this is compared within a tolerance, as are the
    // quotients below.
    EXPECT_NEAR(summary.at("rainChanceNext3h").get<double>(), 2.0 / 3.0, 1e-9);
    EXPECT_EQ(summary.at("condition"), "Light snow showers");
    EXPECT_DOUBLE_EQ(summary.at("fetchedAt"), kMetUpdated);
    EXPECT_TRUE(summary.at("attributionURL").get<std::string>().starts_with("https://"));
    // This answer was just fetched, so it must not be marked as stale.
    EXPECT_EQ(weather->header("x-data-stale"), "");

    const auto rates = ask(oak, "/v1/rates?base=USD&symbols=EUR,GBP,JPY,XAU");
    ASSERT_TRUE(rates.has_value());
    ASSERT_EQ(rates->status, 200) << rates->body;
    const json quoted = json::parse(rates->body);
    EXPECT_EQ(quoted.at("base"), "USD");
    // The bank quotes against the euro, so another base is reached by division: with 1.085 dollars
    // to the euro, one dollar is 1 / 1.085, about 0.9217 euros, and 0.868 / 1.085 = 0.8 pounds.
    // The euro itself has to be added as 1, since it is the unit of the quotes.
    EXPECT_NEAR(quoted.at("rates").at("EUR").get<double>(), 1 / 1.085, 1e-9);
    EXPECT_NEAR(quoted.at("rates").at("GBP").get<double>(), 0.868 / 1.085, 1e-9);
    EXPECT_NEAR(quoted.at("rates").at("JPY").get<double>(), 162.5 / 1.085, 1e-9);
    // A code the bank does not quote is left out.
    EXPECT_FALSE(quoted.at("rates").contains("XAU"));
    EXPECT_DOUBLE_EQ(quoted.at("updated"), kEcbDay);
}

TEST_F(WebRoutes, AnotherHouseholdAskingTheSameWithinItsFreshnessCostsNoUpstreamCall) {
    const TestSigner oak = joinThrough(*client, "Oak");
    const TestSigner elm = joinThrough(*client, "Elm");
    // Oak's request fetches and Elm's identical one is served from what that left behind: the
    // bodies match and the count stays at 1. What is kept belongs to the query, not to the
    // household.
    const auto first = ask(oak, "/v1/weather?lat=59.9&lon=10.8");
    const auto second = ask(elm, "/v1/weather?lat=59.9&lon=10.8");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->status, 200);
    EXPECT_EQ(first->body, second->body);
    EXPECT_EQ(upstream.calls("/weather"), 1);
    // Another place is another query.
    ASSERT_EQ(ask(elm, "/v1/weather?lat=48.1&lon=11.6")->status, 200);
    EXPECT_EQ(upstream.calls("/weather"), 2);
}

TEST_F(WebRoutes, OnlyARegisteredHouseholdsSignedRequestIsAnswered) {
    const auto anonymous = client->send("GET", "/v1/rates?base=USD&symbols=EUR");
    ASSERT_TRUE(anonymous.has_value());
    EXPECT_EQ(anonymous->status, 401);
    // Signs correctly, but with a key the service has not been told of, so a signature alone is
    // not enough.
    const TestSigner stranger;
    EXPECT_EQ(ask(stranger, "/v1/rates?base=USD&symbols=EUR")->status, 401);
    // Both refusals came before any fetch, so outsiders cannot make the service spend upstream
    // calls.
    EXPECT_EQ(upstream.calls("/rates"), 0);
}

// A household that has not joined Friends registers its key for the helpers: they are answered,
// and nothing of Friends is; joining later with the same key keeps the household and its id.
TEST_F(WebRoutes, AHouseholdRegisteredForItsHelpersAloneIsAnsweredAndJoinsFriendsWithItsKey) {
    // Not const, unlike the other signers: the household id is known only from the registration's
    // reply and is filled in below, before the first request that needs it.
    TestSigner oak;
    const json key = {{"publicKey", oak.publicKey()}};
    const auto registered = client->sendSigned(oak, "POST", "/v1/households/helpers", key.dump());
    ASSERT_TRUE(registered && registered->status == 200) << (registered ? registered->body : service.log());
    oak.household = json::parse(registered->body).at("id").get<std::string>();
    EXPECT_EQ(ask(oak, "/v1/rates?base=USD&symbols=EUR")->status, 200);
    const TestSigner elm = joinThrough(*client, "Elm");
    // The live route is asked for as a WebSocket opening, so that its 403 answers a proper
    // handshake and not a malformed one.
    const Headers upgrade = {{"Connection", "Upgrade"},
                             {"Upgrade", "websocket"},
                             {"Sec-WebSocket-Version", "13"},
                             {"Sec-WebSocket-Key", "dGhlIHNhbXBsZSBub25jZQ=="}};
    const struct {
        const char* method;
        const char* target;
        std::string body;
        Headers more;
    } friendsCalls[] = {
        {"GET", "/v1/sync", "", {}},
        {"GET", "/v1/friends", "", {}},
        {"POST", "/v1/invites", "{}", {}},
        {"PUT", "/v1/households/me", R"({"displayName": "Oak", "summary": {}})", {}},
        {"POST", "/v1/lookaround/pass", "{}", {}},
        {"POST", "/v1/deliveries/pass", "{}", {}},
        {"GET", "/v1/live", "", upgrade},
    };
    // Refused before its nonce is kept: the same request sent again is refused alike, not taken for
    // a replay, and the refusal wrote nothing.
    for (const auto& call : friendsCalls) {
        // Signed once, outside the inner loop, so both sends carry the same nonce and signature.
        // Signing again for the second send would make it a new request and leave the replay check
        // untested.
        Headers headers = oak.signNow(call.method, call.target, call.body);
        headers.insert(headers.end(), call.more.begin(), call.more.end());
        for (const char* sent : {"first", "again"}) {
            // A fresh client for each send, so no result depends on the connection the previous
            // refusal left behind.
            client = std::make_unique<HttpClient>(service.port());
            const auto refused = client->send(call.method, call.target, headers, call.body);
            ASSERT_TRUE(refused.has_value()) << call.target << " " << sent;
            EXPECT_EQ(refused->status, 403) << call.target << " " << sent << ": " << refused->body;
        }
    }
    // Registered again for the helpers, the key keeps its household.
    client = std::make_unique<HttpClient>(service.port());
    const auto again = client->sendSigned(oak, "POST", "/v1/households/helpers", key.dump());
    ASSERT_TRUE(again && again->status == 200);
    EXPECT_EQ(json::parse(again->body).at("id"), oak.household);

    const auto joined = client->sendSigned(oak, "POST", "/v1/households", registrationBody(oak, "Oak"));
    ASSERT_TRUE(joined && joined->status == 200) << (joined ? joined->body : service.log());
    EXPECT_EQ(json::parse(joined->body).at("id"), oak.household);
    // The same route that answered 403 above now answers 200: joining changed what the key may do,
    // not whose key it is.
    EXPECT_EQ(client->sendSigned(oak, "GET", "/v1/sync")->status, 200);
    befriendThrough(*client, oak, elm);
    // Elm has befriended only Oak, so the first entry is Oak's; it shows the name given on
    // joining.
    const json listed = json::parse(client->sendSigned(elm, "GET", "/v1/friends")->body).at(0);
    EXPECT_EQ(listed.at("displayName"), "Oak");
    EXPECT_EQ(ask(oak, "/v1/rates?base=USD&symbols=EUR")->status, 200);
    // The same rates query was asked before and after joining, and the second was answered from
    // the first one's fetch.
    EXPECT_EQ(upstream.calls("/rates"), 1);
}

TEST_F(WebRoutes, QueriesASourceCannotMeanAreRefusedWithoutAnUpstreamCall) {
    const TestSigner oak = joinThrough(*client, "Oak");
    // In turn: a latitude beyond 90, a latitude that is no number, a currency in lower case, no
    // symbols at all, and an empty symbol between two commas.
    for (const char* target : {"/v1/weather?lat=95&lon=10", "/v1/weather?lat=north", "/v1/rates?base=usd&symbols=EUR",
                               "/v1/rates?base=USD", "/v1/rates?base=USD&symbols=EUR,,GBP"}) {
        EXPECT_EQ(ask(oak, target)->status, 400) << target;
    }
    // Has to be checked before the next request, which is well formed and therefore does reach the
    // upstream.
    EXPECT_EQ(upstream.calls("/weather") + upstream.calls("/rates"), 0);
    // A base the bank does not quote is known once its rates are read.
    EXPECT_EQ(ask(oak, "/v1/rates?base=XAU&symbols=EUR")->status, 400);
}

TEST_F(WebRoutes, ARouteWithNoSourceSaysSo) {
    const TestSigner oak = joinThrough(*client, "Oak");
    const auto flights = ask(oak, "/v1/flights?number=LH400&date=2027-01-02");
    ASSERT_TRUE(flights.has_value());
    EXPECT_EQ(flights->status, 503);
    // Read with a default, so a reply without a code fails the comparison instead of throwing.
    EXPECT_EQ(json::parse(flights->body).value("code", ""), "notAvailable");
}

// The config's scores section moves OpenLigaDB: a league's live games come from it, once for
// every household asking within their freshness.
TEST_F(WebRoutes, ALeaguesGamesComeFromItsSourceOnceForEveryHousehold) {
    // Set after the service has started, which is early enough because nothing is fetched until a
    // household asks. The league is asked for as BL1 but appears in lower case in the upstream's
    // path.
    upstream.answer("/oldb/getmatchdata/bl1", {.status = 200, .body = scores::openLigaDbRound, .headers = {}});
    const TestSigner oak = joinThrough(*client, "Oak");
    const TestSigner elm = joinThrough(*client, "Elm");
    for (const TestSigner* household : {&oak, &elm}) {
        const auto games = ask(*household, "/v1/scores?leagues=BL1");
        ASSERT_TRUE(games.has_value());
        ASSERT_EQ(games->status, 200) << games->body;
        EXPECT_NE(games->body.find("Leverkusen"), std::string::npos) << games->body;
    }
    EXPECT_EQ(upstream.calls("/oldb/getmatchdata/bl1"), 1);
    // A league the config does not serve is no query at all.
    EXPECT_EQ(ask(oak, "/v1/scores?leagues=XX9")->status, 400);
}

// Each hostile upstream costs its household a bounded wait and a 502; the service answers on.
TEST_F(WebRoutes, AHostileUpstreamGivesABoundedErrorAndTheServiceAnswersOn) {
    const TestSigner oak = joinThrough(*client, "Oak");
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string target;
    };
    // The same server under another name: followed, it would answer.
    const std::string elsewhere = fmt::format("https://localhost:{}/weather", upstream.port());
    // Each case has its own coordinates or currencies, so none can be answered from an earlier
    // reply. The rates case works though good rates were fetched after the earlier cases, because
    // another base and symbol make another query.
    const Case cases[] = {
        {"no answer", [&] { upstream.hang("/weather"); }, "/v1/weather?lat=1&lon=1"},
        {"endless answer", [&] { upstream.endless("/weather"); }, "/v1/weather?lat=2&lon=2"},
        {"malformed JSON",
         [&] { upstream.answer("/weather", {.status = 200, .body = R"({"properties": {"timeseries": [)", .headers = {}}); },
         "/v1/weather?lat=3&lon=3"},
        {"JSON of another shape",
         [&] { upstream.answer("/weather", {.status = 200, .body = R"({"properties": {"timeseries": [1]}})", .headers = {}}); },
         "/v1/weather?lat=4&lon=4"},
        {"redirect to another host",
         [&] { upstream.answer("/weather", {.status = 302, .body = {}, .headers = {{"Location", elsewhere}}}); },
         "/v1/weather?lat=5&lon=5"},
        {"an error status", [&] { upstream.answer("/weather", {.status = 500, .body = "oops", .headers = {}}); },
         "/v1/weather?lat=6&lon=6"},
        {"malformed XML", [&] { upstream.answer("/rates", {.status = 200, .body = "<Cube><Cube time='2026-12-31'", .headers = {}}); },
         "/v1/rates?base=EUR&symbols=USD"},
    };
    for (const Case& c : cases) {
        c.arrange();
        // Taken anew for each case, so the good rates request at the end of the previous one is
        // not counted. Exactly one more call means the failure was not retried and the redirect
        // was not followed, which would have reached the weather path a second time.
        const int before = upstream.calls("/weather") + upstream.calls("/rates");
        const auto reply = ask(oak, c.target);
        ASSERT_TRUE(reply.has_value()) << c.what;
        EXPECT_EQ(reply->status, 502) << c.what << ": " << reply->body;
        EXPECT_EQ(upstream.calls("/weather") + upstream.calls("/rates"), before + 1) << c.what;
        // Puts the good answers back, so the next request tests the service and not the upstream.
        // A 200 here shows that the failed fetch left it able to serve.
        upstream.answer("/weather", {.status = 200, .body = std::string(kMetCompact), .headers = {}});
        upstream.answer("/rates", {.status = 200, .body = std::string(kEcbDaily), .headers = {}});
        EXPECT_EQ(ask(oak, "/v1/rates?base=GBP&symbols=CHF")->status, 200) << "after " << c.what;
    }
    // The endless answer was let go of at its bound, far short of its gigabyte.
    EXPECT_LT(upstream.sent("/weather"), 64 * 1024 * 1024);
}

} // namespace KOBBLE_TEST_UNIT
