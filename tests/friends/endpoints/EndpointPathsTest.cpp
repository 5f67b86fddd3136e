/*
 * Checks that ids and invite codes from outside are escaped into a single path segment, and that
 * the friend and invite paths are built from that segment or not at all.
 */
#include "friends/endpoints/EndpointPaths.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

TEST(EndpointPaths, AnIdTravelsAsExactlyOneSegment) {
    struct Case {
        std::string id;
        std::optional<std::string> segment;
    };
    // The percent sign is escaped as well, so "%41" goes out as "%2541" and can't come back as
    // "A". Three dots are an ordinary name; one or two would be path steps, so they give no
    // segment.
    const Case cases[] = {
        {"H8kW2mQx-7_.~", "H8kW2mQx-7_.~"},
        {"a/b", "a%2Fb"},
        {"a?b#c", "a%3Fb%23c"},
        {"%41 +", "%2541%20%2B"},
        {"\xC3\xA9", "%C3%A9"},
        {"...", "..."},
        {"", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pathSegment(c.id), c.segment) << c.id;
}

TEST(EndpointPaths, FriendAndInvitePathsCarryTheirSegment) {
    EXPECT_EQ(friendPath("a/b"), "/v1/friends/a%2Fb");
    EXPECT_EQ(friendPath("a/b", "confirm"), "/v1/friends/a%2Fb/confirm");
    EXPECT_EQ(acceptPath("K3p?X"), "/v1/invites/K3p%3FX/accept");
    // An id without a segment gives no path at all, so no request can go to a shortened or
    // different address.
    EXPECT_EQ(friendPath("..", "block"), std::nullopt);
    EXPECT_EQ(acceptPath(""), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
