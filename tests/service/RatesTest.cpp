#include "core/text/Base64.hpp"
#include "service/fixtures/Registration.hpp"
#include "service/fixtures/RouterRig.hpp"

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
        peer = "203.0.113.7";
    }

    // Answers until the first 429, which it keeps in `refusal`; how many were taken before it.
    int takenUntilRefused(const std::function<http::HttpResponse()>& ask, http::HttpResponse& refusal) {
        for (int taken = 0; taken < 1000; ++taken) {
            refusal = ask();
            if (refusal.status == 429) return taken;
            EXPECT_LT(refusal.status, 300) << refusal.body;
        }
        return -1;
    }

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
        now += std::stoll(wait) * 1000;
        EXPECT_LT(c.ask().status, 300) << c.what << " after " << wait << " s";
    }
}

TEST_P(Rates, ThrowawayHouseholdsFromOneAddressAreHeldTogether) {
    std::vector<TestSigner> throwaways;
    for (int i = 0; i < 4; ++i)
        throwaways.push_back(join("T" + std::to_string(i)));
    int taken = 0;
    http::HttpResponse refusal;
    for (const TestSigner& household : throwaways)
        taken += takenUntilRefused([&] { return call(household, "POST", "/v1/invites", "{}"); }, refusal);
    // Twenty each would be eighty; the address takes sixty.
    EXPECT_EQ(taken, 60);

    // From another address each household keeps to its own turns: the last had none taken.
    peer = "198.51.100.9";
    EXPECT_EQ(call(throwaways.front(), "POST", "/v1/invites", "{}").status, 429);
    EXPECT_EQ(call(throwaways.back(), "POST", "/v1/invites", "{}").status, 200);
}

INSTANTIATE_TEST_SUITE_P(Stores, Rates, eachStore(), storeKindName);

} // namespace KOBBLE_TEST_UNIT
