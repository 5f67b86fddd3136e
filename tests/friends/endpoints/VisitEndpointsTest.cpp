/*
 * Checks the text built for visit calls: request paths, the WebSocket address derived from the
 * service's base address, and the JSON bodies.
 */
#include "friends/endpoints/VisitEndpoints.hpp"

#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

TEST(VisitEndpoints, PathsCarryTheDirectionAndTheVisitAsOneSegment) {
    EXPECT_EQ(visitListPath(true), "/v1/visits?direction=incoming");
    EXPECT_EQ(visitListPath(false), "/v1/visits?direction=outgoing");
    // The slash and the question mark become %2F and %3F, so an id can neither add a path segment
    // nor start a query.
    EXPECT_EQ(visitPath(protocol::route::extendVisit, "v/1?x"), "/v1/visits/v%2F1%3Fx/extend");
    // Percent-encoding leaves dots as they are, and `..` would be resolved as a step to the parent
    // path, so this id gets no path.
    EXPECT_EQ(visitPath(protocol::route::endVisit, ".."), std::nullopt);
    EXPECT_EQ(visitPath(protocol::route::treatVisit, ""), std::nullopt);
}

TEST(VisitEndpoints, TheLiveAddressKeepsTheBasePathAndGoesInClearOnlyOnLoopback) {
    // With or without a trailing slash on the base, one slash stands before `v1`, and ports are
    // kept. User info, a missing scheme and host, or text that is no URL give nullopt.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"http://127.0.0.1:8080/api", "ws://127.0.0.1:8080/api/v1/live"},
        {"http://localhost:8080/api/", "ws://localhost:8080/api/v1/live"},
        {"http://[::1]:9/", "ws://[::1]:9/v1/live"},
        {"https://h/api", "wss://h/api/v1/live"},
        {"https://h", "wss://h/v1/live"},
        {"https://h:8443/", "wss://h:8443/v1/live"},
        // Plain http to another computer would put the signed upgrade on the wire in clear.
        {"http://friends.example/api", "wss://friends.example/api/v1/live"},
        {"ftp://h/x", "wss://h/x/v1/live"},
        {"https://user@h/api", std::nullopt},
        {"/api", std::nullopt},
        {"not a url", std::nullopt},
    };
    for (const auto& [base, address] : cases)
        EXPECT_EQ(liveAddress(base), address) << base;
}

TEST(VisitEndpoints, BodiesHaveTheServicesShape) {
    const VisitRequest visit{
        .to = "h-2",
        .pet = {.name = "Pip", .kind = "cat", .coat = "ginger", .traits = {"brave"}, .outfit = {}}};
    // The whole text is compared, so the alphabetical order of the keys and the empty `outfit`
    // list count too.
    EXPECT_EQ(
        core::encodeText(visit).value(),
        R"({"pet":{"coat":"ginger","kind":"cat","name":"Pip","outfit":[],"traits":["brave"]},"to":"h-2"})");
    EXPECT_EQ(core::encodeText(VisitEnd{}).value(), R"({"labels":[]})") << "no labels still sends the list";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
