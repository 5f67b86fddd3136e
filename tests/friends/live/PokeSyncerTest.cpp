/*
 * Checks that sync requests are merged: an idle syncer starts at once, and requests made during a
 * run lead to one further run when `done` is called.
 */
#include "friends/live/PokeSyncer.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

// Syncs that finish only when the test says so.
struct HeldSyncs {
    std::vector<std::function<void()>> underWay;
    // Goes above 1 if a sync starts before the previous one was finished.
    std::size_t mostAtOnce = 0;
    PokeSyncer syncer{[this](std::function<void()> done) {
        underWay.push_back(std::move(done));
        mostAtOnce = std::max(mostAtOnce, underWay.size());
    }};

    void finishOne() {
        ASSERT_FALSE(underWay.empty());
        // Taken out of the list before it is called, because `done` may start the next sync, which
        // adds to `underWay` again.
        auto done = std::move(underWay.front());
        underWay.erase(underWay.begin());
        done();
    }
};

TEST(PokeSyncer, RequestsDuringARunLeadToExactlyOneMore) {
    HeldSyncs syncs;
    for (int i = 0; i < 10; ++i)
        syncs.syncer.request();
    EXPECT_EQ(syncs.syncer.runs(), 1);
    syncs.finishOne();
    EXPECT_EQ(syncs.syncer.runs(), 2);
    syncs.finishOne();
    EXPECT_TRUE(syncs.underWay.empty());
    EXPECT_EQ(syncs.mostAtOnce, 1u);

    // Idle again: the next request starts a run at once.
    syncs.syncer.request();
    EXPECT_EQ(syncs.syncer.runs(), 3);
    EXPECT_EQ(syncs.underWay.size(), 1u);
}

TEST(PokeSyncer, ASyncThatFinishesAtOnceLeavesItIdle) {
    int runs = 0;
    // Here `done` comes before the sync function has returned, and the second request must still
    // start a run of its own.
    PokeSyncer syncer([&runs](std::function<void()> done) {
        ++runs;
        done();
    });
    syncer.request();
    syncer.request();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(syncer.runs(), 2);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
