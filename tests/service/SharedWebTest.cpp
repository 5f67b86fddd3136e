#include "core/fixtures/Patience.hpp"
#include "service/fixtures/CacheBoundCases.hpp"
#include "service/fixtures/CoreApplication.hpp"
#include "service/fixtures/FakeUpstream.hpp"
#include "service/fixtures/HttpClient.hpp"
#include "service/fixtures/RunningService.hpp"
#include "service/fixtures/ServiceProcess.hpp"
#include "service/fixtures/SharedServices.hpp"
#include "service/fixtures/TestPostgres.hpp"
#include "service/fixtures/TlsClient.hpp"
#include "service/fixtures/UpstreamFormats.hpp"
#include "service/store/postgres/PostgresStore.hpp"
#include "service/web/SharedShelf.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <regex>
#include <thread>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service;
using namespace kobble::service::test;
namespace fs = std::filesystem;

fs::path certifiedIn(const QTemporaryDir& folder) {
    ensureCoreApplication();
    const fs::path path = folder.path().toStdString();
    EXPECT_TRUE(makeCertificates(path));
    return path;
}

// Two processes of the service on one PostgreSQL database, their rates on one fake upstream.
struct SharedWebAnswers : ::testing::Test {
    QTemporaryDir folder;
    fs::path certificates = certifiedIn(folder);
    FakeUpstream upstream{certificates};
    std::string database = freshPostgresDatabase();
    std::unique_ptr<ServiceProcess> a;
    std::unique_ptr<ServiceProcess> b;

    // A call's claim lapses some seconds after its time limit (10 s by default, which a busy machine
    // needs: a shorter limit fails the calls of the other tests here when the machine is loaded).
    std::string webSection() const {
        return fmt::format(R"("web": {{"userAgent": "kobble-service-test/1 tests@example.org", "authorities": "{}",
                                       "sources": {{"ecb": {{"base": "{}"}}}}}})",
                           (certificates / "ca.pem").string(), upstream.url("/rates"));
    }

    void SetUp() override {
        upstream.answer("/rates", {.status = 200, .body = std::string(kEcbDaily), .headers = {}});
        a = std::make_unique<ServiceProcess>(certificates / "a", ServiceOptions{.more = webSection(), .store = database});
        ASSERT_TRUE(a->start()) << a->log();
        b = std::make_unique<ServiceProcess>(
            certificates / "b", ServiceOptions{.more = webSection(), .store = database, .keys = a->keysFolder()});
        ASSERT_TRUE(b->start()) << b->log();
    }
};

TEST_F(SharedWebAnswers, WhatOneProcessAskedTheUpstreamTheOtherAnswersFromTheDatabase) {
    HttpClient toA(a->port());
    HttpClient toB(b->port());
    const TestSigner oak = joinThrough(toA, "Oak");
    const TestSigner elm = joinThrough(toB, "Elm");
    const auto first = toA.sendSigned(oak, "GET", "/v1/rates?base=USD&symbols=EUR");
    ASSERT_TRUE(first && first->status == 200) << (first ? first->body : a->log());
    const auto second = toB.sendSigned(elm, "GET", "/v1/rates?base=USD&symbols=EUR");
    ASSERT_TRUE(second && second->status == 200) << (second ? second->body : b->log());
    EXPECT_EQ(second->body, first->body);
    EXPECT_EQ(upstream.calls("/rates"), 1);
}

// A query's value is bounded before it reaches a source or the database, and a query is kept by
// its digest: no ask can pass the size of the table's index rows.
TEST_F(SharedWebAnswers, AQueryIsBoundedAndKeptByItsDigest) {
    HttpClient toA(a->port());
    const TestSigner oak = joinThrough(toA, "Oak");
    std::string symbols = "EUR";
    while (symbols.size() < 3000) symbols += ",EUR";
    const auto endless = toA.sendSigned(oak, "GET", "/v1/rates?base=USD&symbols=" + symbols);
    ASSERT_TRUE(endless.has_value());
    EXPECT_EQ(endless->status, 400);
    EXPECT_EQ(upstream.calls("/rates"), 0);

    const auto asked = toA.sendSigned(oak, "GET", "/v1/rates?base=USD&symbols=EUR");
    ASSERT_TRUE(asked && asked->status == 200) << (asked ? asked->body : a->log());
    const auto keys = queryDatabase(database, "SELECT key FROM web_answers");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_TRUE(std::regex_match(keys.at(0).at(0), std::regex("[0-9a-f]{64}"))) << keys.at(0).at(0);
}

// Asked of both at the same moment, each query is one upstream call: the process that takes the
// call answers the other's household too.
TEST_F(SharedWebAnswers, AQueryAskedOfBothAtOnceIsOneUpstreamCall) {
    HttpClient toA(a->port());
    const TestSigner oak = joinThrough(toA, "Oak");
    const TestSigner elm = joinThrough(toA, "Elm");
    const std::pair<const char*, const char*> queries[] = {
        {"USD", "EUR"}, {"USD", "GBP"}, {"USD", "JPY"}, {"GBP", "EUR"}, {"GBP", "USD"},
        {"GBP", "CHF"}, {"JPY", "EUR"}, {"JPY", "USD"}, {"CHF", "EUR"}, {"CHF", "GBP"},
    };
    for (const auto& [base, symbols] : queries) {
        const std::string target = fmt::format("/v1/rates?base={}&symbols={}", base, symbols);
        const auto ask = [target](const TestSigner& household) {
            return [&household, target](HttpClient& client) { return client.sendSigned(household, "GET", target); };
        };
        EXPECT_EQ(atOnce({{a->port(), ask(oak)}, {b->port(), ask(elm)}}), (std::vector{200, 200})) << target;
    }
    EXPECT_EQ(upstream.calls("/rates"), static_cast<int>(std::size(queries)));
}

// A process killed in the middle of its upstream call leaves its claim behind: the other takes
// the call over once the claim's lease has passed, and answers.
TEST_F(SharedWebAnswers, AQueryWhoseCallerDiedMidCallIsTakenOverOnceItsLeasePassed) {
    HttpClient toA(a->port());
    HttpClient toB(b->port());
    const TestSigner oak = joinThrough(toA, "Oak");
    const TestSigner elm = joinThrough(toB, "Elm");
    upstream.hang("/rates");
    std::thread asker([port = a->port(), &oak] {
        HttpClient client(port);
        (void)client.sendSigned(oak, "GET", "/v1/rates?base=USD&symbols=EUR");
    });
    QElapsedTimer clock;
    clock.start();
    while (upstream.calls("/rates") == 0 && clock.elapsed() < kobble::test::patienceMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    ASSERT_EQ(upstream.calls("/rates"), 1) << a->log();
    a->kill();
    asker.join();
    ASSERT_EQ(queryDatabase(database, "SELECT count(*) FROM web_calls").at(0).at(0), "1") << "the dead call's claim";
    upstream.answer("/rates", {.status = 200, .body = std::string(kEcbDaily), .headers = {}});
    const auto taken = toB.sendSigned(elm, "GET", "/v1/rates?base=USD&symbols=EUR");
    ASSERT_TRUE(taken && taken->status == 200) << (taken ? taken->body : b->log());
    EXPECT_EQ(upstream.calls("/rates"), 2);
    EXPECT_EQ(queryDatabase(database, "SELECT count(*) FROM web_calls").at(0).at(0), "0") << "given back once answered";
}

// The shelf on a database the store made, as each process of the service holds one.
struct SharedShelves : ::testing::Test {
    std::string database = freshPostgresDatabase();
    bool schemaMade = store::PostgresStore::open(database).has_value();

    std::unique_ptr<web::SharedShelf> shelf(web::CacheBounds bounds = {}) {
        EXPECT_TRUE(schemaMade);
        auto opened = web::SharedShelf::open(database, bounds);
        EXPECT_TRUE(opened) << (opened ? "" : opened.error());
        return opened ? std::move(*opened) : nullptr;
    }
};

TEST_F(SharedShelves, OneProcessHoldsAQuerysCallUntilItGivesItBackOrItLapses) {
    auto first = shelf();
    auto second = shelf();
    EXPECT_EQ(first->claim("rates", 1000, 5000), true);
    EXPECT_EQ(second->claim("rates", 1000, 5000), false);
    EXPECT_EQ(second->claim("weather", 1000, 5000), true) << "another query's call is another's to take";
    ASSERT_TRUE(first->release("rates"));
    EXPECT_EQ(second->claim("rates", 2000, 6000), true);
    // Lapsed, it is the next asker's; the first giving back what is no longer its own leaves it.
    EXPECT_EQ(first->claim("rates", 6000, 9000), true);
    ASSERT_TRUE(second->release("rates"));
    EXPECT_EQ(second->claim("rates", 7000, 9000), false);
}

// A claim no one asked for again, its process gone, is swept once its lease is long past; one
// still under way, or lapsed a moment ago, is left to its caller or the next asker.
TEST_F(SharedShelves, TheSweepClearsClaimsLongLapsedOnly) {
    constexpr std::int64_t now = 1'800'000'000'000;
    constexpr std::int64_t hour = 3'600'000;
    auto dead = shelf();
    EXPECT_EQ(dead->claim("rates", now - 2 * hour, now - 2 * hour + 15'000), true);
    EXPECT_EQ(dead->claim("weather", now - 60'000, now - 45'000), true);
    EXPECT_EQ(dead->claim("flights", now, now + 15'000), true);
    auto store = store::PostgresStore::open(database);
    ASSERT_TRUE(store);
    ASSERT_TRUE((*store)->sweep(now));
    std::vector<std::string> left;
    for (const auto& row : queryDatabase(database, "SELECT key FROM web_calls ORDER BY key"))
        left.push_back(row.at(0));
    std::vector<std::string> expected{web::SharedShelf::rowKey("flights"), web::SharedShelf::rowKey("weather")};
    std::ranges::sort(expected);
    EXPECT_EQ(left, expected);
}

TEST_F(SharedShelves, AnAnswerOneKeptIsEveryOnesAsItWasKept) {
    auto first = shelf();
    auto second = shelf();
    EXPECT_EQ(second->find("rates").value(), std::nullopt);
    const web::CachedAnswer stale{.body = R"({"rates": {"EUR": 0.92}})", .freshUntil = 1'800'000'030'000, .stale = true};
    ASSERT_TRUE(first->keep("rates", stale));
    EXPECT_EQ(second->find("rates").value(), stale);
    const web::CachedAnswer renewed{.body = R"({"rates": {"EUR": 0.93}})", .freshUntil = 1'800'003'600'000, .stale = false};
    ASSERT_TRUE(second->keep("rates", renewed));
    EXPECT_EQ(first->find("rates").value(), renewed);
}

// The memory's bounds hold on the database.
TEST_F(SharedShelves, PastEitherBoundTheAnswerStoredLongestAgoGoesFirst) {
    for (const CacheBoundCase& c : cacheBoundCases()) {
        SCOPED_TRACE(c.what);
        queryDatabase(database, "DELETE FROM web_answers");
        auto kept = shelf(c.bounds);
        for (const auto& [key, size] : c.kept)
            ASSERT_TRUE(kept->keep(key, {.body = std::string(size, 'x'), .freshUntil = 0, .stale = false}));
        std::vector<std::string> left;
        for (const char* key : {"a", "b", "c"})
            if (kept->find(key).value()) left.emplace_back(key);
        EXPECT_EQ(left, c.left);
    }
}

} // namespace KOBBLE_TEST_UNIT
