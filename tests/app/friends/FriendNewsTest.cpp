#include "app/friends/FriendNews.hpp"

#include "app/fixtures/FriendsRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::friendNamed;
using test::requestFrom;
using test::requestTo;
using Strings = std::vector<std::string>;

// News is told only while someone hears it: until then a request and a confirmation stay news,
// and once heard neither is told again.
TEST(FriendNews, TheFirstListOnlyLearnsAndNewsIsToldOnceItIsHeard) {
    bool heard = true;
    Strings told;
    std::vector<audio::VoiceCall> calls;
    FriendNews news([&](std::string_view line, audio::VoiceCall call) {
        if (heard) {
            told.emplace_back(line);
            calls.push_back(call);
        }
        return heard;
    });

    news.listed({requestFrom("a"), requestTo("c")});
    EXPECT_TRUE(told.empty()) << "what the first list holds is known";

    const std::vector<friends::Friend> later{requestFrom("a"), requestFrom("b"), friendNamed("c", "Cy")};
    heard = false;
    news.listed(later);
    heard = true;
    news.listed(later);
    EXPECT_EQ(told, (Strings{"friend.request", "friend.confirmed"}));
    EXPECT_EQ(calls, (std::vector{audio::VoiceCall::curious, audio::VoiceCall::happy}));

    news.listed(later);
    EXPECT_EQ(told.size(), 2u) << "told once";
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
