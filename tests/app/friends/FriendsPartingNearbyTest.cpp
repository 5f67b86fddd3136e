#include "app/deliveries/DeliveryReceiving.hpp"
#include "app/fixtures/FriendsRig.hpp"
#include "app/friends/FriendsOnDesktop.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::FriendsRig;
using test::friendNamed;

// The model's LAN Mode and look around as parting from friends reaches them.
struct ForgettingLan final : LanMode {
    std::vector<std::string> forgotten;
    void removeNotes(const std::optional<std::string>& friendID) override {
        forgotten.push_back(friendID.value_or("everyone"));
    }
};

struct StoppingLook final : LookAround {
    int stops = 0;
    void stopLook() override { ++stops; }
};

// Runs an action to its end, answering the syncs it starts with an empty list.
template <class Action>
void run(FriendsRig& f, Action action) {
    action();
    f.deliver();
    while (!f.calls->syncs.empty()) {
        f.calls->answerSync(friends::FriendsSnapshot{});
        f.deliver();
    }
}

TEST(LiveFriendsParting, TheModelsLanModeForgetsTheNotesAndLookAroundStops) {
    FriendsRig f;
    const auto lan = std::make_shared<ForgettingLan>();
    const auto look = std::make_shared<StoppingLook>();
    f.model->setLanMode(lan);
    f.model->setLookAround(look);
    // The glue as the program makes it, its parting reaching the model's services.
    // No delivery inbox: the syncs here bring no deliveries.
    f.followTrips();
    FriendsInbox inbox(
        {}, std::make_shared<DeliveryReceiving>(f.model->doors(), f.model->services().deliveries, f.calls),
        std::nullopt);
    f.friends = std::make_shared<LiveFriends>(
        f.model->doors(),
        FriendsOnDesktop(*f.model, f.model->services().stage, f.model->services().cast, f.clipboard),
        std::make_unique<test::ModelFollowersWithoutLan>(f.model->services().lanMode, f.model->services().lookAround,
                                                         f.trips, std::move(inbox)),
        f.calls, f.sockets, UniformDraw(f.model->doors().draws));
    f.model->setFriends(f.friends);

    run(f, [&] { f.friends->removeFriend(friendNamed("ana", "Ana"), [](FriendsOutcome) {}); });
    EXPECT_EQ(lan->forgotten, std::vector<std::string>{"ana"});
    EXPECT_EQ(look->stops, 0);

    run(f, [&] { f.friends->leaveFriends([](std::optional<std::string>) {}); });
    EXPECT_EQ(lan->forgotten, (std::vector<std::string>{"ana", "everyone"}));
    EXPECT_EQ(look->stops, 1);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
