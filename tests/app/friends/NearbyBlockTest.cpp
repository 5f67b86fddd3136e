#include "app/fixtures/FriendsRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

// LAN Mode's block as `LiveFriends` hands it on: it keeps its watchers and tells them itself.
struct NearbyBlock final : Friends {
    std::vector<std::weak_ptr<const std::function<void()>>> watchers;
    int dismissed = 0;
    void watch(std::weak_ptr<const std::function<void()>> watcher) override {
        watchers.push_back(std::move(watcher));
    }
    void dismissCourier() override { ++dismissed; }
    void tell() const {
        for (const auto& watcher : watchers)
            if (const auto told = watcher.lock()) (*told)();
    }
};

TEST(LiveFriendsNearby, LanModesChangesReachWatchersFromBeforeAndAfterItsBlockCame) {
    test::FriendsRig f; // its watcher is there before the block
    auto block = std::make_shared<NearbyBlock>();
    f.friends->setNearby(block);
    const int before = f.watched;
    block->tell();
    EXPECT_EQ(f.watched, before + 1);

    int late = 0;
    const auto lateWatcher = std::make_shared<const std::function<void()>>([&late] { ++late; });
    f.friends->watch(lateWatcher);
    block->tell();
    EXPECT_EQ(late, 1);
    EXPECT_EQ(f.watched, before + 2);

    f.friends->dismissCourier();
    EXPECT_EQ(block->dismissed, 1);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
