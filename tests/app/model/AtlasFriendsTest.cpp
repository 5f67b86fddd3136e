#include "app/fixtures/ModelFixture.hpp"
#include "core/time/Calendar.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;

// The friends service's accepted friends, in its own order.
struct AcceptedFriends final : Friends {
    std::vector<Friend> accepted;
    std::vector<Friend> atlasFriends() const override { return accepted; }
};

std::vector<std::string> ids(const std::vector<Friend>& friends) {
    std::vector<std::string> out;
    for (const Friend& friendHome : friends) out.push_back(friendHome.id);
    return out;
}

// A user who has joined Friends online and is old enough, unless a row says otherwise.
struct Gate {
    bool joined = true;
    bool online = true;
    // none: the age question is not answered
    std::optional<AgeAnswer> age = AgeAnswer{.birthYear = 1990, .birthMonth = 1};
};

struct AtlasFriendsModel : ModelFixture {
    std::shared_ptr<AcceptedFriends> friends = std::make_shared<AcceptedFriends>();

    explicit AtlasFriendsModel(const Gate& gate = {}) {
        friends->accepted = {{.id = "3", .displayName = "sam"},
                             {.id = "1", .displayName = "Rin"},
                             {.id = "2", .displayName = "Ava"},
                             {.id = "4", .displayName = "Sam"},
                             {.id = "5", .displayName = "émile"}};
        store(1);
        make({.friends = friends});
        setSettings([&](AppSettings& s) {
            s.connectionChosen = true;
            s.networkMode = gate.online ? NetworkMode::online : NetworkMode::offline;
            if (gate.joined) s.friendsDisplayName = "Kim";
            s.ageAnswer = gate.age;
        });
    }
};

TEST(AppModelAtlasFriends, TheAcceptedFriendsByNameCaseNotCountingAndEqualNamesInTheServicesOrder) {
    AtlasFriendsModel f;
    EXPECT_EQ(ids(f.model->atlasFriends()), (std::vector<std::string>{"2", "5", "1", "3", "4"}));
}

TEST(AppModelAtlasFriends, NoneUnlessJoinedOnlineAndOldEnough) {
    const int thisYear = AgeGate::years(ModelFixture::start, *core::Calendar::inTimeZone("UTC")).front();
    const std::vector<std::pair<const char*, Gate>> closed{
        {"not joined", {.joined = false}},
        {"offline", {.online = false}},
        {"age not answered", {.age = std::nullopt}},
        {"too young", {.age = AgeAnswer{.birthYear = thisYear, .birthMonth = 1}}},
    };
    for (const auto& [why, gate] : closed) {
        AtlasFriendsModel f(gate);
        EXPECT_TRUE(f.model->atlasFriends().empty()) << why;
    }
}

// A preview stands in for the service's friends whatever the gate says, in its own order, and
// the views that watch the model read again.
TEST(AppModelAtlasFriends, APreviewListStandsInForTheServicesFriends) {
    AtlasFriendsModel f({.online = false});
    int told = 0;
    const auto watch = std::make_shared<const std::function<void()>>([&] { ++told; });
    f.model->watchEngine(watch);

    f.model->setAtlasPreview(std::vector<Friend>{{.id = "z", .displayName = "Zed"}, {.id = "a", .displayName = "Amy"}});
    EXPECT_EQ(ids(f.model->atlasFriends()), (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(told, 1);

    f.model->setAtlasPreview(std::nullopt);
    EXPECT_TRUE(f.model->atlasFriends().empty()) << "back to the service's, and the user is offline";
    EXPECT_EQ(told, 2);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
