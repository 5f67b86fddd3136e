/*
 * The friends shown in the atlas are worked out from the model's settings and the friend service's
 * list. They appear only if the user has joined, is online and is old enough, and they are sorted
 * by name. The list is read again at each call, so the tests change the service and ask anew.
 */
#include "app/fixtures/ListedFriends.hpp"
#include "app/friends/AtlasFriends.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "core/time/Calendar.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ListedFriends;
using test::ModelFixture;

std::vector<std::string> ids(const std::vector<friends::Friend>& friends) {
    std::vector<std::string> out;
    for (const friends::Friend& friendHome : friends)
        out.push_back(friendHome.id);
    return out;
}

// A user who has joined Friends online and is old enough, unless a row says otherwise.
struct Gate {
    bool joined = true;
    bool online = true;
    // none: the age question is not answered
    std::optional<AgeAnswer> age = AgeAnswer{.birthYear = 1990, .birthMonth = 1};
};

// A model over a scripted friend list, with the settings that a Gate describes.
struct AtlasFriendsModel : ModelFixture {
    std::shared_ptr<ListedFriends> friends = std::make_shared<ListedFriends>();

    explicit AtlasFriendsModel(const Gate& gate = {}) {
        // The ids are out of name order on purpose, and "sam" and "Sam" differ only in case, with
        // 3 listed before 4.
        friends->list({{.id = "3", .displayName = "sam"},
                       {.id = "1", .displayName = "Rin"},
                       {.id = "2", .displayName = "Ava"},
                       {.id = "4", .displayName = "Sam"},
                       {.id = "5", .displayName = "émile"}});
        store(1);
        make({.friends = friends});
        setSettings([&](AppSettings& s) {
            s.connectionChosen = true;
            s.networkMode = gate.online ? NetworkMode::online : NetworkMode::offline;
            // Having a display name is what counts as having joined.
            if (gate.joined) s.friendsDisplayName = "Kim";
            s.ageAnswer = gate.age;
        });
    }

    std::vector<friends::Friend> atlas() { return atlasFriends(model->doors(), *friends); }
};

TEST(AppModelAtlasFriends, TheAcceptedFriendsByNameCaseNotCountingAndEqualNamesInTheServicesOrder) {
    AtlasFriendsModel f;
    // Ava, émile, Rin, sam, Sam. The accented é sorts as an e, ahead of R, where a comparison by
    // bytes would put it last. The two Sams tie and keep the service's order, 3 before 4.
    EXPECT_EQ(ids(f.atlas()), (std::vector<std::string>{"2", "5", "1", "3", "4"}));
}

TEST(AppModelAtlasFriends, NoneUnlessJoinedOnlineAndOldEnough) {
    // Taken from the fixture's start and not from the real clock, so this row stays too young
    // whenever the tests run.
    const int thisYear = AgeGate::years(ModelFixture::start, *core::Calendar::inTimeZone("UTC")).front();
    // Each row closes one condition and leaves the others at their open defaults, so an empty list
    // can only come from that one.
    const std::vector<std::pair<const char*, Gate>> closed{
        {"not joined", {.joined = false}},
        {"offline", {.online = false}},
        {"age not answered", {.age = std::nullopt}},
        {"too young", {.age = AgeAnswer{.birthYear = thisYear, .birthMonth = 1}}},
    };
    for (const auto& [why, gate] : closed) {
        AtlasFriendsModel f(gate);
        EXPECT_TRUE(f.atlas().empty()) << why;
    }
}

// The model keeps no copy: each new list of the service is the atlas's at once, in the model's order.
TEST(AppModelAtlasFriends, FollowTheServicesListAsItChanges) {
    AtlasFriendsModel f;
    f.friends->list({{.id = "z", .displayName = "Zed"}, {.id = "a", .displayName = "Amy"}});
    EXPECT_EQ(ids(f.atlas()), (std::vector<std::string>{"a", "z"}));

    f.friends->list({});
    EXPECT_TRUE(f.atlas().empty());
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
