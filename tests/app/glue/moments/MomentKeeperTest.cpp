/*
 * Checks how a replay moment is kept, offered, saved and dropped. The stage hands a moment and its
 * reel to the keeper, which holds one at a time and says whether the toast may show. Saving opens
 * a window through the doors, which the fixture records. freshMoment() and savedMoment() differ on
 * purpose: the first also looks at age and the setting, the second tells what is still held.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/FakeStageFeatureSurroundings.hpp"
#include "app/glue/moments/MomentKeeper.hpp"
#include "app/services/shell/WindowRequests.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

struct Toasts final : stage::StageMoments {
    int dismissed = 0;
    void dismissMomentToast() override { ++dismissed; }
};

// Replays kept unless the test says otherwise; the moments whose window opened in `opened`, in
// order.
struct Keeper {
    Keeper() {
        doors.settings.offerMoments = true;
        doors.windows.on<windows::KeptMoment>([this](const windows::KeptMoment& r) { opened.push_back(r.moment.id); });
    }

    FakeDoors doors;
    std::vector<core::Uuid> opened;
    Toasts toasts;
    stage::StageReports reports;
    FakeStageFeatureSurroundings around;
    // Comes last because it is built from the doors, reports, toasts and surroundings above.
    MomentKeeper keeper{doors.doors(), reports, toasts, around};

    // Moments made without moving the clock share kind and time, so the tests tell them apart by
    // id.
    stage::StageMoment moment() const { return {.kind = stage::StageMomentKind::chase, .at = doors.f.clock->now()}; }
    // An empty reel is enough, as the keeper's rules tested here do not depend on what it
    // contains.
    std::shared_ptr<const audio::MomentReel> reel() const {
        return std::make_shared<const audio::MomentReel>("chase", std::vector<core::Uuid>{},
                                                         std::vector<audio::ReplayFrame>{},
                                                         std::unordered_map<int, QImage>{},
                                                         std::vector<audio::ReplayLine>{},
                                                         std::vector<audio::ReplaySound>{},
                                                         std::unordered_map<core::Uuid, std::string>{});
    }
};

TEST(MomentKeeper, OffersAreKeptEvenWhenTheToastMayNotShow) {
    Keeper k;
    k.doors.settings.offerMoments = false;
    EXPECT_FALSE(k.keeper.stageMomentReady(k.moment(), k.reel()));
    EXPECT_FALSE(k.keeper.savedMoment()) << "with offers off nothing is kept";

    k.doors.settings.offerMoments = true;
    k.around.mayShow = false; // a call, studio mode or the stage hidden
    const auto first = k.moment();
    // False means that no toast may show, not that the moment was lost: it is kept and can still
    // be offered elsewhere.
    EXPECT_FALSE(k.keeper.stageMomentReady(first, k.reel()));
    ASSERT_TRUE(k.keeper.freshMoment());
    EXPECT_EQ(k.keeper.freshMoment()->moment, first);

    k.doors.settings.offerMoments = false;
    EXPECT_FALSE(k.keeper.stageMomentReady(k.moment(), k.reel()));
    // Read through savedMoment() because freshMoment() gives nothing while offers are off. A
    // refused offer leaves the earlier moment alone.
    EXPECT_EQ(k.keeper.savedMoment()->moment, first) << "an earlier kept moment stays";
}

TEST(MomentKeeper, ANewerOfferReplacesTheOlderAndOnlyTheKeptOneSaves) {
    Keeper k;
    const auto first = k.moment();
    const auto second = k.moment();
    EXPECT_TRUE(k.keeper.stageMomentReady(first, k.reel()));
    EXPECT_TRUE(k.keeper.stageMomentReady(second, k.reel()));
    // The first toast's moment has been replaced, so its save is ignored and does not open the
    // second moment by mistake.
    k.keeper.stageSaveMoment(first);
    EXPECT_TRUE(k.opened.empty());
    k.keeper.stageSaveMoment(second);
    EXPECT_EQ(k.opened, std::vector<core::Uuid>{second.id});
    EXPECT_TRUE(k.keeper.savedMoment()) << "opening the window keeps the moment";

    // Dismissing takes the toast down and ends the right to save, even for the moment that was
    // kept last.
    k.keeper.dismiss();
    EXPECT_EQ(k.toasts.dismissed, 1);
    k.keeper.stageSaveMoment(second);
    EXPECT_EQ(k.opened.size(), 1u) << "a save from a dismissed toast does nothing";
}

TEST(MomentKeeper, AMomentIsFreshForTenMinutes) {
    Keeper k;
    k.keeper.stageMomentReady(k.moment(), k.reel());
    k.doors.f.advance(599);
    // At 599 seconds expiry must keep the moment; the limit is reached at exactly 600.
    k.keeper.expireMoment();
    EXPECT_TRUE(k.keeper.freshMoment());
    k.doors.f.advance(1);
    EXPECT_FALSE(k.keeper.freshMoment()) << "at 600 seconds it is no longer fresh";
    EXPECT_TRUE(k.keeper.savedMoment()) << "reading changes nothing";
    // Dropping is the job of expireMoment(), so the moment is held until this call even when it is
    // no longer fresh.
    k.keeper.expireMoment();
    EXPECT_FALSE(k.keeper.savedMoment());
}

TEST(MomentKeeper, SwitchingReplaysOffDropsTheKeptMoment) {
    Keeper k;
    k.keeper.stageMomentReady(k.moment(), k.reel());
    k.doors.settings.offerMoments = false;
    // The setting is read at each call, so the offer ends before expiry has run.
    EXPECT_FALSE(k.keeper.freshMoment()) << "no longer offered at once";
    // Drops the moment for the setting alone, as no time has passed. After that, switching replays
    // on again finds nothing to offer.
    k.keeper.expireMoment();
    EXPECT_FALSE(k.keeper.savedMoment());
    k.doors.settings.offerMoments = true;
    EXPECT_FALSE(k.keeper.freshMoment()) << "switched on again, it does not come back";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
