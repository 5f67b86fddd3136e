/*
 * Sends signed requests to a router inside the test and counts how many are taken before the
 * answer becomes 429. The tests steer two values of the rig: `peer`, the address a request seems
 * to come from, and `now`, a clock in milliseconds that moves only when a test moves it, so no
 * turn comes back by itself during a count. Rates repeats its tests on each kind of store, while
 * SharedRates puts two routers on one database to check that they share their counts.
 */
#include "core/text/Ascii.hpp"
#include "core/text/Base64.hpp"
#include "service/fixtures/Registration.hpp"
#include "service/fixtures/RouterRig.hpp"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service;
using namespace kobble::service::test;
using nlohmann::json;

struct Rates : RoutesOnEachStore {
    TestSigner oak = join("Oak");
    TestSigner elm = join("Elm");

    void SetUp() override {
        befriend(oak, elm);
        // Set after Oak and Elm have joined, so that their registrations don't use up turns of the
        // address the tests count.
        peer = "203.0.113.7";
    }

    // Answers until the first 429, which it keeps in `refusal`; how many were taken before it.
    int takenUntilRefused(const std::function<http::HttpResponse()>& ask, http::HttpResponse& refusal) {
        // The bound ends the loop when no limit applies. The result is then -1, which matches no
        // expected count.
        for (int taken = 0; taken < 1000; ++taken) {
            refusal = ask();
            // The refused call isn't counted: with a burst of 5, the sixth call is refused while
            // `taken` is 5.
            if (refusal.status == 429) return taken;
            // gtest's ASSERT macros need a function returning void, so another failure is reported
            // here and the count goes on.
            EXPECT_LT(refusal.status, 300) << refusal.body;
        }
        return -1;
    }

    // Names are compared exactly, case included. A missing header gives an empty string, which
    // callers must rule out before std::stoll, since that throws on empty text.
    static std::string header(const http::HttpResponse& response, std::string_view name) {
        for (const auto& [key, value] : response.headers) {
            if (key == name) return value;
        }
        return {};
    }
};

TEST_P(Rates, WhatAClientDoesNowAndThenIsRefused429WithWhenToTryAgain) {
    const std::string lookKey = kobble::core::base64Encode(kobble::core::ed25519::generate().publicKey);
    struct Case {
        std::string what;
        std::function<http::HttpResponse()> ask;
        int burst;
    };
    // Registration signs with a new key on each call, so only the address links those calls. The
    // other kinds all come from Oak, and each still expects its full burst after the earlier ones
    // were used up, so the kinds are counted apart.
    const Case cases[] = {
        {"registration",
         [&] {
             const TestSigner fresh;
             return call(fresh, "POST", "/v1/households", registrationBody(fresh, "New"));
         },
         10},
        {"invitation", [&] { return call(oak, "POST", "/v1/invites", "{}"); }, 20},
        {"report",
         [&] { return call(oak, "POST", "/v1/friends/" + elm.household + "/report", R"({"reason":"x"})"); },
         10},
        {"prekey publication", [&] { return call(oak, "POST", "/v1/deliveries/keys", R"({"keys":[]})"); },
         10},
        {"look pass",
         [&] {
             return call(oak, "POST", "/v1/lookaround/pass", json{{"key", lookKey}}.dump());
         },
         5},
    };
    for (const Case& c : cases) {
        http::HttpResponse refusal;
        EXPECT_EQ(takenUntilRefused(c.ask, refusal), c.burst) << c.what;
        EXPECT_EQ(json::parse(refusal.body).at("code"), "limit") << c.what;
        const std::string wait = header(refusal, "Retry-After");
        ASSERT_FALSE(wait.empty()) << c.what;
        // Retry-After is in seconds and the clock in milliseconds. Moving on by just that wait
        // must be enough for one more request.
        now += std::stoll(wait) * 1000;
        EXPECT_LT(c.ask().status, 300) << c.what << " after " << wait << " s";
    }
}

TEST_P(Rates, ThrowawayHouseholdsFromOneAddressAreHeldTogether) {
    std::vector<TestSigner> throwaways;
    // Four registrations fit within the ten that one address may make.
    for (int i = 0; i < 4; ++i)
        throwaways.push_back(join("T" + std::to_string(i)));
    int taken = 0;
    http::HttpResponse refusal;
    // The first three households take twenty each and the fourth is refused on its first call: 20
    // + 20 + 20 + 0.
    for (const TestSigner& household : throwaways)
        taken += takenUntilRefused([&] { return call(household, "POST", "/v1/invites", "{}"); }, refusal);
    // Twenty each would be eighty; the address takes sixty.
    EXPECT_EQ(taken, 60);

    // From another address each household keeps to its own turns: the last had none taken.
    peer = "198.51.100.9";
    // The clock hasn't moved, so the first household's own twenty are still spent, whatever
    // address it calls from.
    EXPECT_EQ(call(throwaways.front(), "POST", "/v1/invites", "{}").status, 429);
    EXPECT_EQ(call(throwaways.back(), "POST", "/v1/invites", "{}").status, 200);
}

// Only a well-formed registration signed with its key takes a turn: what is refused for what it
// carries leaves the address's turns to a real newcomer behind it.
TEST_P(Rates, ARefusedRegistrationTakesNoTurn) {
    TestSigner signer;
    const TestSigner other;
    const json good = json::parse(registrationBody(signer, "Oak"));
    json badName = good;
    badName["displayName"] = "";
    const struct {
        std::string what;
        std::function<http::HttpResponse()> send;
    } refusedOnes[] = {
        {"one unsigned byte", [&] { return callUnsigned("POST", "/v1/households", "x"); }},
        {"unsigned", [&] { return callUnsigned("POST", "/v1/households", good.dump()); }},
        {"signed with another key", [&] { return call(other, "POST", "/v1/households", good.dump()); }},
        {"no name", [&] { return call(signer, "POST", "/v1/households", badName.dump()); }},
        {"helpers, unsigned",
         [&] { return callUnsigned("POST", "/v1/households/helpers", json{{"publicKey", signer.publicKey()}}.dump()); }},
    };
    for (const auto& refusedOne : refusedOnes) {
        // Forty tries are four times the address's ten registrations, so a refusal that took turns
        // would soon show up as a 429.
        for (int i = 0; i < 40; ++i) {
            const http::HttpResponse reply = refusedOne.send();
            ASSERT_NE(reply.status, 200) << refusedOne.what;
            ASSERT_NE(reply.status, 429) << refusedOne.what << " " << i;
        }
    }
    EXPECT_EQ(call(signer, "POST", "/v1/households", good.dump()).status, 200);
    // The helpers call takes none of the ten registration turns: the one for Oak above took the
    // first, and the nine below take the rest.
    const TestSigner helpers;
    EXPECT_EQ(call(helpers, "POST", "/v1/households/helpers", json{{"publicKey", helpers.publicKey()}}.dump()).status,
              200);

    // Once the address has no turn left, any registration hears so before its signature costs a
    // check.
    for (int i = 1; i < 10; ++i) {
        const TestSigner fresh;
        ASSERT_EQ(call(fresh, "POST", "/v1/households", registrationBody(fresh, "New")).status, 200) << i;
    }
    // The same two requests got a status other than 429 above, while the address still had turns.
    EXPECT_EQ(callUnsigned("POST", "/v1/households", "x").status, 429);
    EXPECT_EQ(call(other, "POST", "/v1/households", good.dump()).status, 429);
}

// Registrations, ten an address: an IPv6 client that moves about its /64 is one address, and the
// /64s of one /48 take four times as many together.
TEST_P(Rates, AnIPv6ClientIsCountedByItsNetwork) {
    struct Case {
        std::string what;
        // Gives the address for attempt i, so each case decides how its attempts spread over
        // networks.
        std::function<std::string(int)> addressOf;
        int taken;
    };
    // Three IPv4 addresses take 3 x 10 = 30. Twenty /64s could take 200, but their shared /48
    // stops them at 40. Five /48s with one /64 each stay below that and take 5 x 10 = 50. The
    // cases use separate networks, so none starts with turns already spent by another.
    const Case cases[] = {
        {"IPv4 addresses apart", [](int i) { return fmt::format("198.51.100.{}", 1 + i % 3); }, 30},
        {"one /64", [](int i) { return fmt::format("2001:db8:1:2::{:x}", 1 + i); }, 10},
        {"the /64s of one /48", [](int i) { return fmt::format("2001:db8:2:{:x}::1", i % 20); }, 40},
        {"/48s apart", [](int i) { return fmt::format("2001:db8:{:x}::1", 16 + i % 5); }, 50},
    };
    for (const Case& c : cases) {
        int taken = 0;
        // With 200 attempts even the widest case, twenty /64s, gives each network ten tries,
        // enough to reach every expected total.
        for (int i = 0; i < 200; ++i) {
            peer = c.addressOf(i);
            const TestSigner fresh;
            if (call(fresh, "POST", "/v1/households", registrationBody(fresh, "New")).status == 200) ++taken;
        }
        EXPECT_EQ(taken, c.taken) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, Rates, eachStore(), storeKindName);

// Two processes on one database count one address's requests together.
struct SharedRates : ::testing::Test {
    // Must stay the first member: the second store is opened from its place, and the second
    // context reads its clock.
    RouterRig one{StoreKind::postgresql};
    std::unique_ptr<store::Store> otherStore = one.place.open();
    // Both routers read the same `now`, so they agree on the time when they count turns.
    routes::ServiceContext otherContext{.store = *otherStore, .now = [this] { return one.now; }};
    routes::Router other{otherContext};
};

TEST_F(SharedRates, TwoProcessesTakeOneAddressesTurnsOnce) {
    one.peer = "2001:db8:5:6::1";
    int taken = 0;
    for (int i = 0; i < 40; ++i) {
        const TestSigner fresh;
        const std::string body = registrationBody(fresh, "New");
        // The request is built by hand so that the same kind of request can go to either router.
        // Its peer runs from ::2 to ::29 within one /64.
        http::HttpRequest request{.method = "POST",
                                  .path = "/v1/households",
                                  .rawPath = "/v1/households",
                                  .body = body,
                                  .peer = fmt::format("2001:db8:5:6::{:x}", 2 + i)};
        // Signatures carry seconds, so the milliseconds are divided. Header names are lowered here
        // because no reader has parsed this request.
        for (const auto& [name, value] : fresh.sign("POST", "/v1/households", body, one.now / 1000))
            request.headers.emplace_back(kobble::core::asciiLower(name), value);
        request.headers.emplace_back("host", fresh.host);
        // Even attempts go to one router and odd ones to the other, twenty each. Separate counts
        // would let twenty through instead of ten.
        const int status =
            i % 2 == 0 ? one.router->answer(request).response.status : other.answer(request).response.status;
        if (status == 200) ++taken;
    }
    EXPECT_EQ(taken, 10);
}

} // namespace KOBBLE_TEST_UNIT
