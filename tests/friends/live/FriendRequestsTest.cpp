/*
 * Checks how two looks at the friend list are compared: `news` finds incoming requests to
 * announce, `confirmations` finds sent requests that were accepted. Both return the `fresh` ids
 * and a set for the caller to pass in next time. Nullopt means there was no earlier look, and then
 * nothing is fresh.
 */
#include "friends/live/FriendRequests.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

using Ids = std::set<std::string>;
using List = std::vector<std::string>;

Friend incoming(std::string id) {
    // Both directions of a request are `pending`; only `needsMyConfirmation` tells an incoming one
    // from a sent one.
    return {.id = std::move(id), .status = Friend::Status::pending, .needsMyConfirmation = true};
}
Friend sent(std::string id) {
    return {.id = std::move(id), .status = Friend::Status::pending, .needsMyConfirmation = false};
}
Friend accepted(std::string id) {
    return {.id = std::move(id), .status = Friend::Status::accepted};
}
Friend blocked(std::string id) {
    return {.id = std::move(id), .status = Friend::Status::blocked};
}

TEST(FriendRequests, NewIncomingRequestsAreFreshUntilTheCallerKnowsThem) {
    const std::vector<Friend> before{incoming("a"), sent("s"), accepted("f")};
    const auto first = FriendRequests::news(before, std::nullopt);
    EXPECT_EQ(first, (FriendRequests::News{.fresh = {}, .known = {"a"}}));

    const std::vector<Friend> later{incoming("b"), sent("s"), accepted("a"), incoming("c"), blocked("d")};
    const auto second = FriendRequests::news(later, first.known);
    EXPECT_EQ(second.fresh, (List{"b", "c"}));
    EXPECT_EQ(second.known, Ids{}); // "a" is no longer a request
    // Until the caller adds them, they stay fresh.
    EXPECT_EQ(FriendRequests::news(later, second.known).fresh, (List{"b", "c"}));
    // `b` is known and still a request, so it stays in `known`, which leaves `c` as the only fresh
    // one.
    EXPECT_EQ(FriendRequests::news(later, Ids{"b"}), (FriendRequests::News{.fresh = {"c"}, .known = {"b"}}));
}

TEST(FriendRequests, ASentRequestIsConfirmedOnceAcceptedAndOnlyIfItWasWaiting) {
    const std::vector<Friend> before{sent("s"), sent("t"), incoming("i"), accepted("old")};
    const auto first = FriendRequests::confirmations(before, std::nullopt);
    EXPECT_EQ(first, (FriendRequests::Confirmations{.fresh = {}, .waiting = {"s", "t"}}));

    const std::vector<Friend> later{accepted("s"), blocked("t"), accepted("old"), accepted("i"), sent("u")};
    // `s` was waiting and is now accepted, so it is fresh, yet it stays in `waiting`. `t` drops
    // out because it was blocked, `i` never waited as a sent request, and `u` starts to wait.
    EXPECT_EQ(FriendRequests::confirmations(later, first.waiting),
              (FriendRequests::Confirmations{.fresh = {"s"}, .waiting = {"s", "u"}}));
    // Accepted friends never count on the first call.
    EXPECT_EQ(FriendRequests::confirmations(later, std::nullopt),
              (FriendRequests::Confirmations{.fresh = {}, .waiting = {"u"}}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
