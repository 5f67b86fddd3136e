/*
 * Runs the helpers' weather, rates and scores readers through the friends service, which fetches
 * from a local HTTPS server that plays the outside sources. A request passes through a signing
 * layer that asks HelperSigner for the household's fields, then over TLS to the service, which
 * turns the upstream's format into the one the readers decode. The answers must be set on
 * `upstream` before a reader asks. Identity stores in memory show which household signed, and the
 * service's log shows how often it registered. The weather and scores tests end with an unsigned
 * ask that is turned down.
 */
#include "app/scores/HubScores.hpp"
#include "app/scores/ScoreTeamsAnswer.hpp"
#include "core/codec/Json.hpp"
#include "helpers/scores/ScoresAnswers.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/LocalHttps.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "friends/client/MemoryIdentityStore.hpp"
#include "platform/friends/EndpointResults.hpp"
#include "platform/friends/HelperSigner.hpp"
#include "platform/friends/SigningTransport.hpp"
#include "platform/friends/fixtures/FriendsService.hpp"
#include "platform/network/ScoresGet.hpp"
#include "platform/signals/weather/ProxyWeatherProvider.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"
#include "service/fixtures/UpstreamFormats.hpp"
#include "signals/calendar/ExchangeRates.hpp"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using service::test::kEcbDaily;
using service::test::kMetCompact;

// The helpers' readers over the real service, whose weather and rates come from fake upstreams of
// the test's own authority, as the documented sources answer.
class ServiceHelpers : public test::FriendsService {
protected:
    // The upstreams are made first, for the config to name.
    std::string moreConfig() override {
        test::ensureCoreApplication();
        // The certificate comes from the test's authority and lasts an hour. The service accepts
        // it because that authority's certificate is written to ca.pem, which the config names.
        upstream = std::make_unique<test::LocalHttps>(ca.issue(core::Date::now().adding(3600)));
        QFile authority(folder.filePath("ca.pem"));
        EXPECT_TRUE(authority.open(QIODevice::WriteOnly) && authority.write(ca.certificate().toPem()) > 0);
        // The returned text is one member of a larger JSON object, so it has no braces around it.
        // Each source's base points at its own path on the one upstream, which keeps their answers
        // apart.
        return R"("web": {"userAgent": "kobble-test/1 tests@example.org", "authorities": "ca.pem", "sources": {"metno": {"base": ")" +
               upstream->url("/weather").toStdString() + R"("}, "ecb": {"base": ")" + upstream->url("/rates").toStdString() +
               R"("}}, "scores": {"footballDataKey": "k3y", "footballData": ")" + upstream->url("/fd").toStdString() + R"("}})";
    }

    std::shared_ptr<QtHttpTransport> trusting() const {
        return std::make_shared<QtHttpTransport>(QtHttpTransport::Options{.trusted = {ca.certificate()}});
    }

    // The helpers' signer over the household's identity, as the program makes it, the helpers' id
    // kept in `ids`.
    std::shared_ptr<HelperSigner> signerOf(const std::shared_ptr<kobble::friends::IdentityStore>& household,
                                           std::shared_ptr<kobble::friends::IdentityStore> ids =
                                               std::make_shared<kobble::friends::MemoryIdentityStore>()) const {
        // Registrations go over a plain transport of the signer's own. Sending them through
        // SigningTransport would ask this same signer for the signature it is still trying to
        // obtain.
        return std::make_shared<HelperSigner>(
            base().toString().toStdString(), household, std::move(ids), trusting());
    }

    // The status of a signed ask for rates; 0 when none came.
    static int ratesStatus(HttpTransport& signing, const std::string& url) {
        // The outer optional tells whether an answer came, the inner expected whether it was a
        // reply or an error. Both kinds of failure end as 0, which is no HTTP status.
        std::optional<std::expected<HttpReply, HttpTransport::Error>> reply;
        signing.get(url, [&](auto answer) { reply = std::move(answer); });
        // The callback writes to a local variable, so the function waits here for the answer
        // before it returns.
        EXPECT_TRUE(test::runUntil([&] { return reply.has_value(); }));
        return reply && *reply ? (*reply)->status : 0;
    }

    std::unique_ptr<test::LocalHttps> upstream;
};

// Copies by length, so the view needs no zero at its end and need not outlive the call.
QByteArray bytesOf(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

std::expected<signals::WeatherSummary, WeatherProvider::Error> weatherOf(WeatherProvider& provider) {
    std::optional<std::expected<signals::WeatherSummary, WeatherProvider::Error>> answer;
    provider.weather(59.9, 10.8, [&](auto summary) { answer = std::move(summary); });
    EXPECT_TRUE(test::runUntil([&] { return answer.has_value(); }));
    // Silence is reported as unreachable, so a caller handles one kind of failure.
    return answer.value_or(std::unexpected(WeatherProvider::Error::unreachable));
}

TEST_F(ServiceHelpers, TheWeatherAndRatesReadersTakeTheServicesAnswersSignedByTheHousehold) {
    // The service asks its source with four decimals, so the 59.9 and 10.8 in weatherOf() have to
    // be written out this way for the upstream to find its answer.
    upstream->answer("/weather?lat=59.9000&lon=10.8000", {.status = 200, .headers = {}, .body = bytesOf(kMetCompact)});
    upstream->answer("/rates", {.status = 200, .headers = {}, .body = bytesOf(kEcbDaily)});
    const auto household = registered("Oak");
    const auto signing = std::make_shared<SigningTransport>(trusting(), signerOf(household->identity));

    ProxyWeatherProvider weather(base().toString().toStdString(), signing);
    const auto summary = weatherOf(weather);
    ASSERT_TRUE(summary) << service->log();
    EXPECT_DOUBLE_EQ(summary->temperatureC, -2.5);
    EXPECT_DOUBLE_EQ(summary->highC, 0.4);
    EXPECT_EQ(summary->condition, "Light snow showers");
    // The time is the one the source gives for its data, not the moment of the request, so it can
    // be compared exactly.
    EXPECT_DOUBLE_EQ(summary->fetchedAt.secondsSince1970, service::test::kMetUpdated);

    std::optional<std::expected<HttpReply, HttpTransport::Error>> reply;
    signing->get(base("/v1/rates?base=USD&symbols=EUR,JPY").toString().toStdString(),
                 [&](auto answer) { reply = std::move(answer); });
    ASSERT_TRUE(test::runUntil([&] { return reply.has_value(); }));
    ASSERT_TRUE(*reply && (*reply)->status == 200) << service->log();
    const auto rates = core::decodeText<signals::ExchangeRates>((*reply)->body);
    ASSERT_TRUE(rates) << (*reply)->body;
    EXPECT_EQ(rates->base, "USD");
    // The source quotes against the euro, so the dollar rate is a quotient: 162.5 yen to the euro
    // over 1.085 dollars to the euro is about 149.77 yen to the dollar. The small tolerance allows
    // for rounding in the division.
    EXPECT_NEAR(rates->rates.at("JPY"), 162.5 / 1.085, 1e-9);

    // Unsigned, the same request is refused, and the reader has no weather.
    ProxyWeatherProvider anonymous(base().toString().toStdString(), trusting());
    // Same service, place and trust as before; only the signature is left out.
    EXPECT_FALSE(weatherOf(anonymous));
}

// A household that never joined Friends registers for the helpers with the first ask, once for
// several at once; joining later makes that household the Friends one, and after leaving, the
// helpers register anew.
TEST_F(ServiceHelpers, TheHelpersOfAHouseholdOutsideFriendsRegisterOnceAndJoiningKeepsTheirHousehold) {
    upstream->answer("/rates", {.status = 200, .headers = {}, .body = bytesOf(kEcbDaily)});
    auto rig = trustingClient();
    // Kept by the test as well as the signer, so the helpers' id can be read apart from the
    // household's own store.
    const auto ids = std::make_shared<kobble::friends::MemoryIdentityStore>();
    SigningTransport signing(trusting(), signerOf(rig->identity, ids));
    const std::string rates = base("/v1/rates?base=USD&symbols=EUR").toString().toStdString();

    // Sized before the asks because each callback holds a reference to its element. The three go
    // out with no wait in between, so they meet the same open registration.
    std::vector<std::optional<std::expected<HttpReply, HttpTransport::Error>>> replies(3);
    for (auto& reply : replies)
        signing.get(rates, [&reply](auto answer) { reply = std::move(answer); });
    ASSERT_TRUE(test::runUntil([&] { return std::ranges::all_of(replies, [](const auto& r) { return r.has_value(); }); }));
    for (const auto& reply : replies)
        EXPECT_TRUE(*reply && (*reply)->status == 200) << service->log();
    const auto registrations = [&] {
        const std::string log = service->log();
        int count = 0;
        // Counts only registrations answered with 200. The search resumes one character past the
        // last match, and the log is fetched anew at each call, so the later count includes the
        // earlier one.
        for (auto at = log.find("POST /v1/households/helpers 200"); at != std::string::npos;
             at = log.find("POST /v1/households/helpers 200", at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(registrations(), 1) << service->log();
    const auto helpersID = ids->loadHouseholdID();
    ASSERT_TRUE(helpersID);
    EXPECT_FALSE(rig->identity->loadHouseholdID()) << "the household has not joined Friends";
    // The helpers' registration must not look like joining: the client still reports the household
    // as not registered.
    EXPECT_FALSE(rig->wait<bool>([&](auto done) { rig->client->isRegistered(std::move(done)); }));

    ASSERT_TRUE(rig->wait<EndpointResult<void>>(
        [&](auto done) { rig->client->registerHousehold("Oak", {}, std::move(done)); }));
    // The service gives back the id it gave the helpers, so joining carries on the same household
    // and does not make a second one.
    EXPECT_EQ(rig->identity->loadHouseholdID(), helpersID);
    EXPECT_EQ(ratesStatus(signing, rates), 200);

    ASSERT_TRUE(rig->wait<EndpointResult<void>>(
        [&](auto done) { rig->client->deleteEverything(std::move(done)); }));
    // This one call covers both steps: the signer registers anew and then signs the held ask. The
    // id left over in `ids` is not used again, as the count of 2 and the changed id below show.
    EXPECT_EQ(ratesStatus(signing, rates), 200) << service->log();
    EXPECT_EQ(registrations(), 2);
    const auto again = ids->loadHouseholdID();
    ASSERT_TRUE(again);
    EXPECT_NE(again, helpersID);
    // The new registration stays the helpers' own: the household's store has no id after leaving.
    EXPECT_FALSE(rig->identity->loadHouseholdID());
}

// A scores list as the onboarding and the sports app ask the service for it.
std::optional<app::ScoresReply> listOf(app::HubScores& scores, app::ScoresList list) {
    // Two layers: the outer is empty until the callback runs, the inner is empty when the fetch
    // gave no reply. The return folds both into nullopt, so the tests need a single check.
    std::optional<std::optional<app::ScoresReply>> answer;
    scores.fetch(list, "PL", [&](std::optional<app::ScoresReply> reply) { answer = std::move(reply); });
    EXPECT_TRUE(test::runUntil([&] { return answer.has_value(); }));
    return answer.value_or(std::nullopt);
}

TEST_F(ServiceHelpers, TheScoresListsAreAskedAsTheHouseholdAndReadFromTheServicesAnswers) {
    upstream->answer("/fd/v4/competitions/PL/teams",
                     {.status = 200, .headers = {}, .body = bytesOf(service::test::scores::footballDataTeams)});
    upstream->answer("/fd/v4/competitions/PL/standings",
                     {.status = 200, .headers = {}, .body = bytesOf(service::test::scores::footballDataStandings)});
    const auto household = registered("Oak");
    const std::string serviceBase = base().toString().toStdString();
    // The signer goes in with the getter, so HubScores itself carries no identity, and the
    // unsigned case below differs only in the null passed there.
    app::HubScores scores(nullptr, scoresGet(trusting(), signerOf(household->identity)), serviceBase);

    const auto teams = listOf(scores, app::ScoresList::teams);
    ASSERT_TRUE(teams && teams->status == 200) << service->log();
    const auto followable = app::ScoreTeamsAnswer::read(teams->body, "PL");
    ASSERT_TRUE(followable) << teams->body;
    ASSERT_EQ(followable->size(), 2u);
    EXPECT_EQ((*followable)[0].id, "fd-57");
    EXPECT_EQ((*followable)[0].name, "Arsenal");
    EXPECT_EQ((*followable)[0].league, "PL");

    const auto table = listOf(scores, app::ScoresList::standings);
    ASSERT_TRUE(table && table->status == 200) << service->log();
    const auto rows = helpers::ScoresAnswers::standings(table->body);
    ASSERT_TRUE(rows) << table->body;
    ASSERT_EQ(rows->size(), 2u);
    // Rows come in table order with ranks from 1, so index 1 holds rank 2.
    EXPECT_EQ((*rows)[1].name, "Arsenal");
    EXPECT_EQ((*rows)[1].rank, 2);

    // Without the household's signature the service answers no list.
    app::HubScores anonymous(nullptr, scoresGet(trusting(), nullptr), serviceBase);
    // A refusal is still a reply: the list is present and carries 401, where nullopt would mean
    // that no answer came.
    const auto refused = listOf(anonymous, app::ScoresList::teams);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
