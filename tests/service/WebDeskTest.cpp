/*
 * Drives a desk that answers web queries from its shelf or from a fake upstream, and counts the
 * calls that reach the upstream. Replies arrive through callbacks while the Qt event loop runs, so
 * the tests ask, then pump events until the answers are in. Two clocks are at work: freshness,
 * pauses and budgets follow `now`, which the tests move by hand, while a fetch's time limit passes
 * in real time. The cache's eviction is tested by itself at the end, without a desk.
 */
#include "core/fixtures/Patience.hpp"
#include "service/fixtures/CacheBoundCases.hpp"
#include "service/fixtures/CoreApplication.hpp"
#include "service/fixtures/FakeUpstream.hpp"
#include "service/fixtures/StorePlace.hpp"
#include "service/fixtures/TlsClient.hpp"
#include "service/fixtures/UpstreamFormats.hpp"
#include "service/web/WebDesk.hpp"
#include "service/web/status/StatusSource.hpp"
#include "signals/web/ServiceStatusFeed.hpp"
#include "core/codec/Json.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service;
using namespace kobble::service::test;
namespace fs = std::filesystem;

// What ask() sends unless told otherwise, so repeated asks meet the same kept answer.
const web::WebQuery kRates{"rates", {{"base", "USD"}, {"symbols", "EUR,GBP"}}};

// The web routes' answering on the test's clock, over a real fetcher and a fake upstream.
struct WebDeskRig : ::testing::Test {
    // Members are set up in the order they are declared and torn down in reverse: the folder must
    // exist before certificates are written to it, and those before the upstream takes them. The
    // desk goes first at the end, while the clock it reads is still there.
    QTemporaryDir folder;
    fs::path certificates = [this] {
        ensureCoreApplication();
        // EXPECT and not ASSERT, because the fatal form returns void and this lambda has to return
        // a path.
        EXPECT_TRUE(makeCertificates(folder.path().toStdString()));
        return fs::path(folder.path().toStdString());
    }();
    FakeUpstream upstream{certificates};
    std::int64_t now = 1'800'000'000'000;
    std::unique_ptr<web::WebDesk> desk;

    void SetUp() override {
        upstream.answer("/rates", {.status = 200, .body = std::string(kEcbDaily), .headers = {}});
        auto sources = web::sourcesFrom({.web = R"({"sources": {"ecb": {"base": ")" + upstream.url("/rates") + R"("}}})",
                                         .folder = {}});
        // Stops before the sources are taken out of a result that holds none.
        ASSERT_TRUE(sources) << sources.error();
        answerFrom(std::move(*sources), web::FetchLimits{});
    }

    // A desk over `sources` alone, its fetches bounded by `limits`.
    void answerFrom(web::SourceRegistry sources, web::FetchLimits limits) {
        // The new desk gets an empty shelf, so nothing that an earlier desk kept can answer for
        // it. It reads the clock through `this`, so a test that adds to `now` is felt at the next
        // query.
        desk = std::make_unique<web::WebDesk>(
            std::move(sources), std::make_unique<web::WebFetcher>("kobble-test/1", testAuthority(certificates), limits),
            std::make_unique<web::MemoryShelf>(web::CacheBounds{}), [this] { return now; });
    }

    // Asks `times` at once and waits for every answer.
    std::vector<http::HttpResponse> ask(int times = 1, const web::WebQuery& query = kRates) {
        // All the queries go out before any event is processed, which is what makes them
        // simultaneous.
        std::vector<http::HttpResponse> answers;
        for (int i = 0; i < times; ++i)
            desk->answer(query, [&answers](http::HttpResponse response) { answers.push_back(std::move(response)); });
        // An exact count, so the wait runs out if an answer is missing.
        EXPECT_TRUE(waitFor([&] { return answers.size() == static_cast<std::size_t>(times); }));
        return answers;
    }

    // Runs the event loop until `holds`, within the tests' patience.
    static bool waitFor(const std::function<bool()>& holds) {
        // The condition is tried before each round of events and once more after the last, so one
        // met in the final round still counts. It is called many times over and must not change
        // what it looks at.
        QElapsedTimer clock;
        clock.start();
        while (!holds() && clock.elapsed() < kobble::test::patienceMs)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return holds();
    }

    // The name must match in case. A missing header reads as an empty string, so staleOf() gives
    // "" for an answer that is not marked stale.
    static std::string headerOf(const http::HttpResponse& response, std::string_view header) {
        for (const auto& [name, value] : response.headers)
            if (name == header) return value;
        return {};
    }
    static std::string staleOf(const http::HttpResponse& response) { return headerOf(response, "X-Data-Stale"); }
};

TEST_F(WebDeskRig, HouseholdsAskingTogetherShareOneUpstreamCall) {
    const auto answers = ask(25);
    for (const auto& answer : answers) {
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, answers.front().body);
    }
    // Within its freshness the answer is the cache's.
    now += 30 * 60 * 1000;
    EXPECT_EQ(ask().front().body, answers.front().body);
    // Another query is another call, made after any the first had left under way.
    ask(1, {"rates", {{"base", "EUR"}, {"symbols", "USD"}}});
    // The 26 asks for the dollar rates cost one call between them, and the euro query costs the
    // other.
    EXPECT_EQ(upstream.calls("/rates"), 2);
}

// Queries a source would ask the same of its upstream, and answer alike, are one query however
// they are spelt: one call, one answer kept.
TEST_F(WebDeskRig, QueriesSpeltApartAreOneCallWhenTheSourceWouldAskTheSame) {
    upstream.answer("/weather", {.status = 200, .body = std::string(kMetCompact), .headers = {}});
    auto sources = web::sourcesFrom({.web = R"({"sources": {"ecb": {"base": ")" + upstream.url("/rates") +
                                               R"("}, "metno": {"base": ")" + upstream.url("/weather") + R"("}}})",
                                     .folder = {}});
    ASSERT_TRUE(sources) << sources.error();
    answerFrom(std::move(*sources), web::FetchLimits{});
    // The symbols count as a set, so neither order nor a repeated GBP matters. Coordinates count
    // only to a limited precision: 59.900001 is taken for 59.9, and trailing zeros change nothing.
    const struct {
        const char* path;
        std::vector<web::WebQuery> spellings;
    } cases[] = {
        {"/rates",
         {{"rates", {{"base", "USD"}, {"symbols", "EUR,GBP,JPY"}}},
          {"rates", {{"base", "USD"}, {"symbols", "JPY,GBP,EUR"}}},
          {"rates", {{"base", "USD"}, {"symbols", "GBP,EUR,JPY,GBP"}}}}},
        {"/weather",
         {{"weather", {{"lat", "59.9"}, {"lon", "10.75"}}},
          {"weather", {{"lat", "59.90000"}, {"lon", "10.7500"}}},
          {"weather", {{"lat", "59.900001"}, {"lon", "10.750"}}}}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> bodies;
        for (const web::WebQuery& spelt : c.spellings) {
            // The spellings are asked one after another, so the second and third have to be met by
            // the answer kept for the first.
            const auto answer = ask(1, spelt).front();
            EXPECT_EQ(answer.status, 200) << c.path << ": " << answer.body;
            bodies.push_back(answer.body);
        }
        EXPECT_EQ(upstream.calls(c.path), 1) << c.path;
        for (const std::string& body : bodies) EXPECT_EQ(body, bodies.front()) << c.path;
    }
    // Another set of symbols is another answer.
    ask(1, {"rates", {{"base", "USD"}, {"symbols", "EUR"}}});
    // One call for the set of three currencies, however it was ordered, and one for EUR alone.
    EXPECT_EQ(upstream.calls("/rates"), 2);
}

// A source's budget holds for the whole service, and no household spends more than its share of
// it: the others are still answered.
TEST_F(WebDeskRig, TheSourcesBudgetIsTheServicesWithAFairShareEach) {
    StorePlace place(StoreKind::sqlite);
    const auto store = place.open();
    web::UpstreamBudgets budgets(*store);
    // The desks made elsewhere here get no budgets; this one is handed them as its last argument.
    desk = std::make_unique<web::WebDesk>(
        web::sourcesFrom({.web = R"({"sources": {"ecb": {"base": ")" + upstream.url("/rates") + R"("}}})", .folder = {}})
            .value(),
        std::make_unique<web::WebFetcher>("kobble-test/1", testAuthority(certificates), web::FetchLimits{}),
        std::make_unique<web::MemoryShelf>(web::CacheBounds{}), [this] { return now; }, &budgets);
    std::vector<std::string> symbols;
    // Eight times seven gives 56 different pairs, and the test asks 43 times. Each ask is thus a
    // query not seen before, which the shelf cannot answer and which has to be paid for from the
    // budget.
    for (const char* a : {"USD", "GBP", "JPY", "CHF", "SEK", "NOK", "DKK", "PLN"})
        for (const char* b : {"CZK", "HUF", "RON", "ISK", "TRY", "AUD", "BRL"}) symbols.push_back(std::string(a) + "," + b);
    std::size_t next = 0;
    // Asks in the name of a household, which is what the shares are counted by, and takes the next
    // unused pair of symbols.
    const auto askAs = [&](const std::string& household) {
        std::optional<http::HttpResponse> answer;
        desk->answer({"rates", {{"base", "EUR"}, {"symbols", symbols.at(next++)}}},
                     [&answer](http::HttpResponse response) { answer = std::move(response); }, household);
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
        return answer.value_or(http::HttpResponse{});
    };
    // The ECB's budget: forty calls at once for the whole service, ten for one household.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(askAs("oak").status, 200) << i;
    // Oak's eleventh call. The service still has thirty of its forty, so it is Oak's own share
    // that has run out.
    const auto spent = askAs("oak");
    EXPECT_EQ(spent.status, 502);
    EXPECT_FALSE(headerOf(spent, "Retry-After").empty());
    EXPECT_EQ(askAs("elm").status, 200) << "another household has its own share";
    // Oak has used ten and Elm one, which leaves 40 - 11 = 29. Ash and Fir get ten each and Yew
    // nine, its tenth being refused although its own share would allow it.
    int answered = 0;
    for (const char* household : {"ash", "fir", "yew"})
        for (int i = 0; i < 10; ++i) answered += askAs(household).status == 200 ? 1 : 0;
    EXPECT_EQ(answered, 29) << "the service's forty are spent";
    // Refused asks never reached the upstream.
    EXPECT_EQ(upstream.calls("/rates"), 40);
    now += 3'000;
    // Box has asked for nothing so far, so what had to recover in those three seconds was the
    // service's budget, not a household's.
    EXPECT_EQ(askAs("box").status, 200) << "one more once the budget has one again";
}

// A shelf shared with another process, which keeps its answer to the query and gives its call
// back just after this process first looked at the shelf, so that this one's claim succeeds.
struct AnsweredMeanwhile final : web::AnswerShelf {
    // `kept` is a working shelf, `others` the answer the other process will have left on it, and
    // `released` counts how often a claim was given back.
    web::MemoryShelf kept{web::CacheBounds{}};
    web::CachedAnswer others;
    int released = 0;

    std::expected<std::optional<web::CachedAnswer>, std::string> find(const std::string& key) override {
        return kept.find(key);
    }
    std::expected<void, std::string> keep(const std::string& key, const web::CachedAnswer& answer) override {
        return kept.keep(key, answer);
    }
    // Puts the other process's answer on the shelf and only then grants the claim. The desk's
    // first look has found nothing by now, so it must look again after a claim succeeds, or it
    // would make a call whose answer is already there.
    std::expected<bool, std::string> claim(const std::string& key, std::int64_t, std::int64_t) override {
        if (auto keptMeanwhile = kept.keep(key, others); !keptMeanwhile) return std::unexpected(keptMeanwhile.error());
        return true;
    }
    std::expected<void, std::string> release(const std::string&) override {
        ++released;
        return {};
    }
};

TEST_F(WebDeskRig, AnAnswerKeptByAnotherProcessAsThisOneClaimsTheCallIsAnsweredWithoutAnUpstreamCall) {
    auto shelf = std::make_unique<AnsweredMeanwhile>();
    // Fresh for another minute, so it can be served as it is.
    shelf->others = {R"({"from": "the other process"})", now + 60'000, false};
    // Taken before the shelf is moved into the desk, which owns it from then on; the test goes on
    // reading the counter through this reference.
    AnsweredMeanwhile& shared = *shelf;
    auto sources = web::sourcesFrom({.web = R"({"sources": {"ecb": {"base": ")" + upstream.url("/rates") + R"("}}})",
                                     .folder = {}});
    ASSERT_TRUE(sources) << sources.error();
    desk = std::make_unique<web::WebDesk>(
        std::move(*sources), std::make_unique<web::WebFetcher>("kobble-test/1", testAuthority(certificates), web::FetchLimits{}),
        std::move(shelf), [this] { return now; });
    const auto answer = ask().front();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, shared.others.body);
    EXPECT_EQ(upstream.calls("/rates"), 0);
    // A claim kept after the answer was found would hold other processes off a call that nobody is
    // making.
    EXPECT_EQ(shared.released, 1) << "the call taken is given back";
}

TEST_F(WebDeskRig, WhileTheUpstreamIsDownTheLastAnswerIsServedStale) {
    const std::string fresh = ask().front().body;
    // Two hours is past the answer's freshness, so the desk has to try the upstream and fail
    // before it falls back on the old answer.
    now += 2 * 3600 * 1000;
    upstream.stop();
    const auto answer = ask().front();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, fresh);
    EXPECT_EQ(staleOf(answer), "true");
    // In seconds: 2 * 3600 = 7200 since the answer was fetched.
    EXPECT_EQ(headerOf(answer, "Age"), "7200") << "a card says how old it is";
}

// A failure with nothing to serve is kept a while: asked again, the query costs no call. An
// upstream that asks to be left alone is left alone, for every query to it, and the households
// hear when to ask again.
TEST_F(WebDeskRig, AFailureIsKeptAndAnUpstreamsRetryAfterIsHonouredAndPassedOn) {
    upstream.answer("/rates", {.status = 500, .body = "down", .headers = {}});
    const auto failed = ask().front();
    EXPECT_EQ(failed.status, 502);
    EXPECT_EQ(headerOf(failed, "Retry-After"), "30");
    // Ten of the thirty seconds have passed, so three more asks are answered from the kept
    // failure.
    now += 10'000;
    EXPECT_EQ(ask(3).front().status, 502);
    EXPECT_EQ(upstream.calls("/rates"), 1);
    // Now 31 seconds after the failure, one past the pause, so the upstream is called again and
    // this time asks for 120 seconds.
    now += 21'000;
    upstream.answer("/rates", {.status = 429, .body = "slow down", .headers = {{"Retry-After", "120"}}});
    const auto refused = ask().front();
    EXPECT_EQ(refused.status, 502);
    EXPECT_EQ(headerOf(refused, "Retry-After"), "120");
    EXPECT_EQ(upstream.calls("/rates"), 2);
    // Half of the 120 seconds are gone, so both queries are told 60. The euro query has never been
    // asked before, which shows that the pause belongs to the upstream and not to the query.
    now += 60'000;
    const web::WebQuery another{"rates", {{"base", "EUR"}, {"symbols", "USD"}}};
    EXPECT_EQ(headerOf(ask(1, another).front(), "Retry-After"), "60") << "another query to the same upstream";
    EXPECT_EQ(headerOf(ask().front(), "Retry-After"), "60");
    EXPECT_EQ(upstream.calls("/rates"), 2);
    // 60 + 61 = 121 seconds after the refusal, one past what the upstream asked for.
    now += 61'000;
    upstream.answer("/rates", {.status = 200, .body = std::string(kEcbDaily), .headers = {}});
    EXPECT_EQ(ask().front().status, 200);
    EXPECT_EQ(upstream.calls("/rates"), 3);
}

// AeroDataBox answers a number unknown that day with no content: that is no such flight, and
// asked again it costs no paid call.
TEST_F(WebDeskRig, AFlightTheUpstreamDoesNotKnowIsNoSuchFlightOnce) {
    upstream.answer("/adb/flights/number/AY1301/2027-01-10", {.status = 204, .body = "", .headers = {}});
    auto sources = web::sourcesFrom(
        {.web = R"({"flights": {"key": "k", "base": ")" + upstream.url("/adb") + R"("}})", .folder = {}});
    ASSERT_TRUE(sources) << sources.error();
    answerFrom(std::move(*sources), web::FetchLimits{});
    const web::WebQuery flight{"flights", {{"number", "AY1301"}, {"date", "2027-01-10"}}};
    for (int asked = 0; asked < 3; ++asked) {
        const auto answer = ask(1, flight).front();
        // 503 with "notAvailable" tells a flight that is not there from an upstream that failed,
        // which gives 502.
        EXPECT_EQ(answer.status, 503) << asked;
        EXPECT_NE(answer.body.find("notAvailable"), std::string::npos) << answer.body;
    }
    // The absence itself is kept, so the second and third ask are answered without a call.
    EXPECT_EQ(upstream.calls("/adb/flights/number/AY1301/2027-01-10"), 1);
}

// Fetches waiting for one of the upstream's connections, all held by slow ones, get their own time
// once they go out: their wait is not taken for the upstream's slowness.
TEST_F(WebDeskRig, AFetchQueuedBehindSlowOnesHasItsOwnTime) {
    // Two seconds of real time for each fetch; moving `now` would not make one run out.
    answerFrom(web::sourcesFrom({.web = R"({"sources": {"ecb": {"base": ")" + upstream.url("/rates") + R"("}}})",
                                 .folder = {}})
                   .value(),
               {.time = std::chrono::seconds(2), .bytes = 1 << 20});
    upstream.hang("/rates");
    std::vector<http::HttpResponse> slow;
    // Six queries with different symbols, since equal ones would share a call. Their requests hang
    // and hold the connections, so the seventh has to wait for one.
    const char* symbols[] = {"USD", "GBP", "JPY", "CHF", "SEK", "NOK"};
    for (const char* symbol : symbols)
        desk->answer({"rates", {{"base", "EUR"}, {"symbols", symbol}}},
                     [&slow](http::HttpResponse response) { slow.push_back(std::move(response)); });
    ASSERT_TRUE(waitFor([&] { return upstream.calls("/rates") == 6; }));
    std::vector<http::HttpResponse> queued;
    desk->answer({"rates", {{"base", "EUR"}, {"symbols", "DKK"}}},
                 [&queued](http::HttpResponse response) { queued.push_back(std::move(response)); });
    // The slow ones run out of time and free their connections; the queued one goes out on one.
    ASSERT_TRUE(waitFor([&] { return slow.size() == 6; }));
    for (const auto& answer : slow) EXPECT_EQ(answer.status, 502);
    // Had the queued fetch been timed from when it was asked, it would have run out along with the
    // slow ones and its failure would be here by now.
    ASSERT_TRUE(queued.empty()) << queued.front().body;
    // The queued request has come to the same hanging path, and is answered well within its own
    // two seconds.
    upstream.release("/rates", {.status = 200, .body = std::string(kEcbDaily), .headers = {}});
    ASSERT_TRUE(waitFor([&] { return queued.size() == 1; }));
    EXPECT_EQ(queued.front().status, 200) << queued.front().body;
}

TEST_F(WebDeskRig, AFailedUpstreamIsAskedAgainOnlyAfterAPause) {
    ask();
    now += 2 * 3600 * 1000;
    upstream.answer("/rates", {.status = 500, .body = "down", .headers = {}});
    EXPECT_EQ(staleOf(ask().front()), "true");
    // Ten more asks during the pause are served the old answer, and the count stays at two: the
    // first fetch and the failed one.
    EXPECT_EQ(staleOf(ask(10).front()), "true");
    EXPECT_EQ(upstream.calls("/rates"), 2);
    // Past the thirty seconds the desk tries once more, fails again and starts a new pause, which
    // is why the clock has to move another 31 seconds before the fourth call.
    now += 31 * 1000;
    ask();
    EXPECT_EQ(upstream.calls("/rates"), 3);
    upstream.answer("/rates", {.status = 200, .body = std::string(kEcbDaily), .headers = {}});
    now += 31 * 1000;
    const auto back = ask().front();
    EXPECT_EQ(back.status, 200);
    // A fresh answer drops the stale mark along with the old body.
    EXPECT_EQ(staleOf(back), "");
    EXPECT_EQ(upstream.calls("/rates"), 4);
}

constexpr std::string_view kStatuspageFine =
    R"({"components": [], "incidents": [], "status": {"indicator": "none", "description": "All Systems Operational"}})";
// An indicator of "major" is expected to read as a partial outage, and "none" as a service that is
// fine.
constexpr std::string_view kStatuspageMajor =
    R"({"components": [], "incidents": [], "status": {"indicator": "major", "description": "Partial System Outage"}})";

// Three services' feeds, the first of them slow: it takes its request and does not answer.
web::SourceRegistry statusOver(FakeUpstream& upstream) {
    for (const char* quick : {"/quick-a", "/quick-b"})
        upstream.answer(quick, {.status = 200, .body = std::string(kStatuspageFine), .headers = {}});
    // The request is taken and counted but left open, until a test releases it or its time runs
    // out.
    upstream.hang("/slow");
    std::vector<web::StatusFeed> feeds;
    // The ids double as paths on the upstream, and their order is the order of the services in the
    // answer, which the tests compare by position.
    for (const char* id : {"slow", "quick-a", "quick-b"})
        feeds.push_back({.id = id, .name = id, .kind = "statuspage", .url = upstream.url(std::string("/") + id), .page = {}});
    web::SourceRegistry sources;
    EXPECT_TRUE(sources.add(web::statusSource({std::move(feeds)})));
    return sources;
}

// A body that cannot be decoded is reported and gives an empty list, so the comparison in the test
// fails without reading a missing feed.
std::vector<kobble::signals::ServiceState> statesOf(const http::HttpResponse& response) {
    const auto feed = kobble::core::decodeText<kobble::signals::ServiceStatusFeed>(response.body);
    EXPECT_TRUE(feed.has_value()) << response.body;
    std::vector<kobble::signals::ServiceState> states;
    for (const auto& service : feed.value_or(kobble::signals::ServiceStatusFeed{}).services)
        states.push_back(service.state);
    return states;
}

TEST_F(WebDeskRig, AStatusAnswerAsksEveryFeedAtOnce) {
    using kobble::signals::ServiceState;
    // Longer than the tests' patience: feeds asked one after another would never reach the quick ones.
    answerFrom(statusOver(upstream), {.time = std::chrono::minutes(10), .bytes = 1 << 20});
    std::vector<http::HttpResponse> answers;
    desk->answer({"status", {}}, [&answers](http::HttpResponse response) { answers.push_back(std::move(response)); });
    // All three requests must arrive while the slow one is still open; had the quick feeds waited
    // for it, their counts would stay at zero.
    ASSERT_TRUE(waitFor([&] {
        return upstream.calls("/slow") == 1 && upstream.calls("/quick-a") == 1 && upstream.calls("/quick-b") == 1;
    }));
    // The answer is put together only once every feed has finished, so even the two that replied
    // at once are held back.
    EXPECT_TRUE(answers.empty()) << "answered before the slow feed did";
    upstream.release("/slow", {.status = 200, .body = std::string(kStatuspageMajor), .headers = {}});
    ASSERT_TRUE(waitFor([&] { return answers.size() == 1; }));
    EXPECT_EQ(statesOf(answers.front()),
              (std::vector{ServiceState::partial, ServiceState::ok, ServiceState::ok}));
}

TEST_F(WebDeskRig, AFeedPastItsTimeLeavesItsServiceUnknownBesideTheOthers) {
    using kobble::signals::ServiceState;
    answerFrom(statusOver(upstream), {.time = std::chrono::seconds(1), .bytes = 1 << 20});
    // The slow feed is never released, so it runs out after a second of real time. Its service is
    // then unknown, while the answer as a whole is still a 200 with the other two intact.
    const auto answer = ask(1, {"status", {}}).front();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(statesOf(answer), (std::vector{ServiceState::unknown, ServiceState::ok, ServiceState::ok}));
}

TEST(WebCache, PastEitherBoundTheAnswerStoredLongestAgoGoesFirst) {
    for (const CacheBoundCase& c : cacheBoundCases()) {
        web::WebCache cache(c.bounds);
        // Bodies are filled to the size the case gives, so that the limit on bytes can be reached
        // as well as the one on entries. They are kept in the case's order, which decides the one
        // stored longest ago.
        for (const auto& [key, size] : c.kept) cache.keep(key, {.body = std::string(size, 'x'), .freshUntil = 0, .stale = false});
        std::vector<std::string> left;
        for (const char* key : {"a", "b", "c"})
            if (cache.find(key)) left.emplace_back(key);
        // The survivors are gathered in the order a, b, c and not in the order they were stored,
        // so a case has to list them that way.
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_LE(cache.bytes(), c.bounds.bytes) << c.what;
    }
}

} // namespace KOBBLE_TEST_UNIT
