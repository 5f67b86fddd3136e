/*
 * Checks auth::checkSignature against stores holding one registered household: a correctly signed
 * request passes once and its nonce is kept, while an altered one gets a 401 and leaves the nonce
 * unused. SignedRequests sets up the store, the household and its signer, and the fixtures built
 * on it choose the kind of store. The service's time is an argument in seconds, so each test
 * decides how old a signature looks.
 */
#include "service/auth/RequestSignature.hpp"

#include "core/text/Ascii.hpp"
#include "service/fixtures/StorePlace.hpp"
#include "service/fixtures/TestSigner.hpp"
#include "service/store/SqliteStore.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service;

// In seconds, while a store's runSince takes milliseconds.
constexpr std::int64_t kNow = 1'800'000'000;

// A household "h1" registered in a store of the kind, and its signer.
struct SignedRequests {
    // The order of the members matters: the store is opened from `place`, so `place` must be built
    // before it and destroyed after it.
    test::StorePlace place;
    std::unique_ptr<store::Store> store = place.open();
    test::TestSigner signer;

    explicit SignedRequests(test::StoreKind kind) : place(kind) {
        // The signer needs the registered id to sign as that household. If the registration fails,
        // value() throws and the test stops here.
        signer.household =
            store
                ->registerHousehold(
                    {.id = "h1", .publicKey = signer.publicKey(), .displayName = "Oak", .summary = "{}"})
                .value();
    }

    // The defaults match what good() signs, so request(good()) is valid and a test breaks one
    // thing by passing one other argument. The path is already decoded and the query still
    // escaped, as RequestReader delivers them.
    static http::HttpRequest request(const test::Headers& headers, std::string body = R"({"reason":"x"})",
                                     std::string host = "127.0.0.1:8443") {
        http::HttpRequest r{
            .method = "POST", .path = "/v1/friends/f 1/report", .query = "a=%20", .body = std::move(body)};
        for (const auto& [name, value] : headers)
            r.headers.emplace_back(kobble::core::asciiLower(name), value);
        // The signature covers the host too, so the default must equal the host the signer signs
        // for.
        r.headers.emplace_back("host", std::move(host));
        return r;
    }

    // The default argument is evaluated on each call, so good() without a nonce never repeats one
    // on purpose. The timestamp is kNow in every case.
    test::Headers good(const std::string& nonce = test::TestSigner::freshNonce()) const {
        return signer.sign("POST", "/v1/friends/f 1/report?a=%20", R"({"reason":"x"})", kNow, nonce);
    }
};

struct RequestSignature : ::testing::TestWithParam<test::StoreKind>, SignedRequests {
    // gtest sets the parameter before it constructs the fixture, so GetParam() can be used here
    // already.
    RequestSignature() : SignedRequests(GetParam()) {}
};

struct SqliteRequestSignature : ::testing::Test, SignedRequests {
    SqliteRequestSignature() : SignedRequests(test::StoreKind::sqlite) {}
};

struct PostgresRequestSignature : ::testing::Test, SignedRequests {
    PostgresRequestSignature() : SignedRequests(test::StoreKind::postgresql) {}
};

TEST_F(SqliteRequestSignature, ASignedRequestChecksOnceAndItsNonceIsKept) {
    const std::string nonce = test::TestSigner::freshNonce();
    // 299 seconds old is still accepted. EveryFaultIsA401ThatStoresNothing shows that 301 is not.
    const auto first = auth::checkSignature(request(good(nonce)), *store, kNow + 299);
    ASSERT_TRUE(first.has_value()) << first.error().error;
    EXPECT_EQ(first->id, "h1");

    // Rightly signed and in time, so only the nonce can be what refuses it.
    const auto replay = auth::checkSignature(request(good(nonce)), *store, kNow);
    ASSERT_FALSE(replay.has_value());
    EXPECT_EQ(replay.error().status, 401);

    // The run's first request and one dated ahead of the service's clock are written down before
    // they are answered.
    const std::string ahead = test::TestSigner::freshNonce();
    // With the clock at kNow - 60 the request is dated a minute ahead, which the time window
    // allows.
    ASSERT_TRUE(auth::checkSignature(request(good(ahead)), *store, kNow - 60).has_value());
    EXPECT_EQ(place.query("SELECT COUNT(*) FROM run_nonces"), std::vector<std::vector<std::string>>{{"2"}});

    // A later run takes neither again: one is dated before it began, the other it was told of.
    store.reset();
    store =
        store::SqliteStore::open(place.folder.path().toStdString(), {.runSince = (kNow + 1) * 1000}).value();
    // At kNow + 2 both signatures are only two seconds old, so the time window isn't what refuses
    // them.
    EXPECT_FALSE(auth::checkSignature(request(good(nonce)), *store, kNow + 2).has_value());
    EXPECT_FALSE(auth::checkSignature(request(good(ahead)), *store, kNow + 2).has_value());
    // Dated after the new run began and with a new nonce, so it passes. This shows that the run
    // doesn't simply refuse everything.
    const auto later = test::TestSigner::freshNonce();
    EXPECT_TRUE(auth::checkSignature(request(signer.sign("POST", "/v1/friends/f 1/report?a=%20",
                                                         R"({"reason":"x"})", kNow + 2, later)),
                                     *store, kNow + 2)
                    .has_value());
}

// Every nonce is in the database, for every process on it and every run after.
TEST_F(PostgresRequestSignature, ASignedRequestChecksOnceInAnyProcess) {
    const std::string nonce = test::TestSigner::freshNonce();
    ASSERT_TRUE(auth::checkSignature(request(good(nonce)), *store, kNow).has_value());
    const std::string ahead = test::TestSigner::freshNonce();
    ASSERT_TRUE(auth::checkSignature(request(good(ahead)), *store, kNow - 60).has_value());
    EXPECT_EQ(place.query("SELECT COUNT(*) FROM nonces"), std::vector<std::vector<std::string>>{{"2"}});
    // A second store on the same database plays the other process while the first is still open.
    const auto another = place.open();
    for (const std::string& used : {nonce, ahead})
        EXPECT_FALSE(auth::checkSignature(request(good(used)), *another, kNow + 2).has_value());
    // It has the same timestamp as the refused ones but a new nonce, so the refusals came from the
    // nonces alone.
    EXPECT_TRUE(auth::checkSignature(request(good()), *another, kNow + 2).has_value());
}

TEST_P(RequestSignature, EveryFaultIsA401ThatStoresNothing) {
    // The stranger signs under an id that was never registered. The impostor uses a registered id
    // with a key that isn't the household's. The third is a copy of the real signer, key included,
    // that signs for another host.
    test::TestSigner stranger;
    stranger.household = "nobody";
    test::TestSigner impostor;
    impostor.household = "h1";
    test::TestSigner elsewhere = signer;
    elsewhere.host = "friends.example";
    // Names are compared as sign() spells them, such as "X-Nonce", because request() lowers them
    // only later.
    auto without = [&](std::string_view name) {
        test::Headers headers = good();
        std::erase_if(headers, [&](const auto& h) { return h.first == name; });
        return headers;
    };
    // Replaces a header after signing, without signing again. The value is moved into the match,
    // so the name must occur only once.
    auto with = [&](std::string_view name, std::string value) {
        test::Headers headers = good();
        for (auto& h : headers) {
            if (h.first == name) h.second = std::move(value);
        }
        return headers;
    };
    struct Case {
        std::string_view what;
        http::HttpRequest request;
    };
    // Shared by the cases that pass it on, so that the last check can show that none of them had
    // it stored. The cases built by `with` and `without` start from a fresh nonce each.
    const std::string nonce = test::TestSigner::freshNonce();
    // Each timestamp is one second beyond the 300 allowed, in the past and in the future.
    const Case cases[] = {
        {"old timestamp", request(signer.sign("POST", "/v1/friends/f 1/report?a=%20", R"({"reason":"x"})",
                                              kNow - 301, nonce))},
        {"future timestamp", request(signer.sign("POST", "/v1/friends/f 1/report?a=%20", R"({"reason":"x"})",
                                                 kNow + 301, nonce))},
        {"other body", request(good(nonce), R"({"reason":"y"})")},
        {"other key",
         request(impostor.sign("POST", "/v1/friends/f 1/report?a=%20", R"({"reason":"x"})", kNow, nonce))},
        // Signed for one host and taken to another.
        {"signed for another host",
         request(elsewhere.sign("POST", "/v1/friends/f 1/report?a=%20", R"({"reason":"x"})", kNow, nonce))},
        {"sent to another host", request(good(nonce), R"({"reason":"x"})", "friends.example")},
        {"no host", request(good(nonce), R"({"reason":"x"})", "")},
        {"unknown household",
         request(stranger.sign("POST", "/v1/friends/f 1/report?a=%20", R"({"reason":"x"})", kNow, nonce))},
        {"upper-case nonce", request(with("X-Nonce", std::string(32, 'A')))},
        {"short nonce", request(with("X-Nonce", std::string(31, 'a')))},
        {"timestamp with sign", request(with("X-Timestamp", "+" + std::to_string(kNow)))},
        {"signature not base64", request(with("X-Signature", "!!"))},
        {"no signature", request(without("X-Signature"))},
        {"no household", request(without("X-Household"))},
    };
    for (const Case& c : cases) {
        const auto checked = auth::checkSignature(c.request, *store, kNow);
        ASSERT_FALSE(checked.has_value()) << c.what;
        EXPECT_EQ(checked.error().status, 401) << c.what;
    }
    // None of them used up the nonce.
    EXPECT_TRUE(auth::checkSignature(request(good(nonce)), *store, kNow).has_value());
}

TEST_P(RequestSignature, AnOtherPathOrMethodDoesNotCheck) {
    // Each request is changed only after signing and has its own nonce, so a refusal can't come
    // from an earlier check.
    http::HttpRequest moved = request(good());
    moved.path = "/v1/friends/f 2/report";
    EXPECT_FALSE(auth::checkSignature(moved, *store, kNow).has_value());
    http::HttpRequest put = request(good());
    put.method = "PUT";
    EXPECT_FALSE(auth::checkSignature(put, *store, kNow).has_value());
    http::HttpRequest noQuery = request(good());
    // Without its query the signed path loses "?a=%20", so the text checked is no longer the text
    // signed.
    noQuery.query.reset();
    EXPECT_FALSE(auth::checkSignature(noQuery, *store, kNow).has_value());
}

// Only tests that hold for any store run here. Those that query a nonce table by name have a
// fixture for their own kind, because the table is run_nonces in SQLite and nonces in PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Stores, RequestSignature, test::eachStore(), test::storeKindName);

} // namespace KOBBLE_TEST_UNIT
