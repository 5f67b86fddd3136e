/*
 * Checks how pets block and unblock each other on their phones, and the nightly upkeep of posts,
 * notes, tax records and burner posts. The tests share a fixture with two pets, miso and pip, and
 * move time by setting the household day directly. Random outcomes are steered by naming a draw
 * and the range its next value must fall in, so that step comes before the call that draws.
 */
#include "brain/phones/PhonesEvents.hpp"
#include "PhoneWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::PhoneWorld;

// Adds helpers for blocking to the two-pet world. Both change that world, so feelings and traits
// set by one call remain for the next.
struct PhoneBlocks : testing::TwoPhones {
    double chance(double affinity, std::vector<std::string> traits) {
        world.setAffinity(miso, pip, affinity);
        world.pet(miso).traits = std::move(traits);
        return phones::blockChance(brain, world.pet(miso), pip);
    }
    // Makes `blocker` block `blocked` today, whatever their feelings.
    BrainEvents blockNow(const core::Uuid& blocker, const core::Uuid& blocked) {
        // The lowest feeling used here and a draw of at most 0.01 make the roll succeed, as even
        // the softened chance in the table below, 0.0825, lies above it. An empty result therefore
        // points to a rule that forbids the block, not to bad luck.
        world.setAffinity(blocker, blocked, -100);
        world.drawNextIn("block", 0, 0.01);
        return phones::maybeBlock(brain, blocker, blocked, 1);
    }
};

TEST_F(PhoneBlocks, TheChanceStartsAtMinus20AndTraitsScaleItUpToACap) {
    // Blocking starts at -20: at -19.9 the chance is 0, even for a dramatic pet. Traits scale the
    // chance both ways. Three fierce ones lift 0.55 at -60 no further than 0.9, while peacemaker
    // and chill bring it down to 0.0825 at -100.
    const struct {
        double affinity;
        std::vector<std::string> traits;
        double chance;
    } cases[] = {
        {-20, {}, 0.3},
        {-19.9, {"dramatic"}, 0},
        {-60, {}, 0.55},
        {-100, {"peacemaker", "chill"}, 0.0825},
        {-60, {"dramatic", "proud", "holdsGrudges"}, 0.9},
    };
    for (const auto& [affinity, traits, expected] : cases) {
        SCOPED_TRACE(affinity);
        // The chance comes from floating-point arithmetic, so a tiny tolerance is allowed.
        EXPECT_NEAR(chance(affinity, traits), expected, 1e-12);
    }
}

TEST_F(PhoneBlocks, ABlockHoldsBothWaysForTwoDaysAndLiftsWithAMemory) {
    const BrainEvents made = blockNow(miso, pip);
    ASSERT_FALSE(made.empty());
    ASSERT_TRUE(made.front().is<event::Blocked>());
    // A copy, kept to compare with the block reported when it is lifted two days later.
    const PhoneBlock block = made.front().as<event::Blocked>()->block;
    EXPECT_EQ(block.until, brain.household.day + 2);
    EXPECT_TRUE(phones::isBlocked(brain, pip, miso));
    EXPECT_TRUE(blockNow(pip, miso).empty()) << "the pair is blocked whichever made it";
    EXPECT_FALSE(phones::canUnblock(brain, miso, pip)) << "not on the day it was made";

    brain.household.day += 1;
    EXPECT_FALSE(phones::canUnblock(brain, miso, pip)) << "still too cross";
    // blockNow left this feeling at -100. At -25 miso may unblock, though that is still below the
    // -20 where blocking starts.
    world.setAffinity(miso, pip, -25);
    EXPECT_TRUE(phones::canUnblock(brain, miso, pip));
    EXPECT_FALSE(phones::canUnblock(brain, pip, miso));
    // Being allowed to unblock lifts nothing by itself; the nightly lift goes by the until day,
    // which is tomorrow.
    EXPECT_TRUE(phones::liftBlocks(brain).empty());

    brain.household.day += 1;
    EXPECT_FALSE(phones::isBlocked(brain, miso, pip)) << "over at its until, even while stored";
    const BrainEvents lifted = phones::liftBlocks(brain);
    ASSERT_FALSE(lifted.empty());
    EXPECT_EQ(lifted.front().as<event::Unblocked>()->block, block);
    EXPECT_EQ(brain.household.memories.back().templateText, "Unblocked {b}. Mostly.");
    EXPECT_TRUE(phones::phones(brain).blocks.empty());
}

TEST_F(PhoneBlocks, OneBlockADayThreeAtOnceAndNoneWithoutPhones) {
    const core::Uuid bo = world.add("Bo");
    const core::Uuid cy = world.add("Cy");
    // Traced by day, with the first block on day D: bo's try on D is refused and succeeds on D+1.
    // Miso can block again on D+2, when the first block reaches its until, and pip blocks bo on
    // D+3, when bo's own block has ended.
    ASSERT_FALSE(blockNow(miso, pip).empty());
    EXPECT_TRUE(blockNow(bo, cy).empty()) << "one block a day";
    brain.household.day += 1;
    ASSERT_FALSE(blockNow(bo, cy).empty());
    brain.household.day += 1;
    ASSERT_FALSE(blockNow(miso, cy).empty()) << "the first block has run out";
    brain.household.day += 1;
    ASSERT_FALSE(blockNow(pip, bo).empty());
    // The day moves on as well, so it is the switched-off phones that refuse the block and not the
    // daily limit.
    brain.household.petPhones = false;
    brain.household.day += 1;
    EXPECT_TRUE(blockNow(cy, pip).empty());
}

TEST_F(PhoneBlocks, ABlockOfAPetThatLeftGoesSilently) {
    ASSERT_FALSE(blockNow(miso, pip).empty());
    // Marks pip as gone. The block is dropped on the day it was made, well before its until, with
    // no event.
    world.pet(pip).isStray = true;
    EXPECT_TRUE(phones::liftBlocks(brain).empty());
    EXPECT_TRUE(phones::phones(brain).blocks.empty());
}

TEST_F(PhoneBlocks, AnEarlyUnblockMakesUpAndLetsAnotherBlockHappenTheSameDay) {
    ASSERT_FALSE(blockNow(miso, pip).empty());
    const BrainEvents events = phones::unblock(brain, pip, miso);
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(events.front().is<event::Unblocked>());
    EXPECT_EQ(brain.household.memories.back().templateText, "{a} unblocked me. Phew.");
    // The early unblock also frees the daily limit, so pip can block miso on the same day.
    EXPECT_FALSE(blockNow(pip, miso).empty());
}

struct PhoneTidy : PhoneBlocks {};

TEST_F(PhoneTidy, PostsLastThreeDaysNotesSixAndTaxKeepsItsNewestThirty) {
    world.storePost(miso, PostKind::vent, 10);
    world.phones().notes.push_back(ChatNote{.id = brain.newID(), .kind = ChatNoteKind::joined, .day = 10, .pet = pip});
    // The 31 records carry crumbs 0 to 30, oldest first. Trimming to 30 must drop the one with 0,
    // which leaves 1 at the front.
    for (int n = 0; n < 31; ++n) world.phones().tax.push_back(TaxRecord{.id = brain.newID(), .pet = miso, .crumbs = n});
    const struct {
        int day;
        // Post and note date from day 10. The post is still there on day 13 and gone on 14; the
        // note is there on 16 and gone on 17.
        std::size_t posts, notes, tax;
    } nights[] = {{13, 1, 1, 30}, {14, 0, 1, 30}, {16, 0, 1, 30}, {17, 0, 0, 30}};
    for (const auto& [day, posts, notes, tax] : nights) {
        SCOPED_TRACE(day);
        brain.household.day = day;
        phones::tidyPhones(brain);
        EXPECT_EQ(world.phones().feed.size(), posts);
        EXPECT_EQ(world.phones().notes.size(), notes);
        EXPECT_EQ(world.phones().tax.size(), tax);
    }
    EXPECT_EQ(world.phones().tax.front().crumbs, 1);
}

TEST_F(PhoneTidy, APostOfAPetWhoLeftGoesAtOnceAndNothingIsTidiedWithoutPhones) {
    world.storePost(pip, PostKind::vent, brain.household.day);
    world.pet(pip).isStray = true;
    phones::tidyPhones(brain);
    EXPECT_TRUE(world.phones().feed.empty());
    brain.household.phones.reset();
    EXPECT_TRUE(phones::tidyPhones(brain).empty());
    // Tidying must not create phone data where there is none.
    EXPECT_FALSE(brain.household.phones);
}

TEST_F(PhoneTidy, ABurnerOfAnEarlierDayMayBeFoundOutAndOneOfTodayIsNot) {
    Post& burner = world.storePost(pip, PostKind::vent, brain.household.day, miso);
    burner.burner = true;
    // Later checks find the post by id, as a reference into the stored feed could go stale.
    const core::Uuid id = burner.id;
    // A draw this low would expose an older burner, so the day alone protects this one.
    world.drawNextIn("post.expose", 0, 0.1);
    phones::exposeBurners(brain);
    EXPECT_FALSE(phones::post(brain, id)->exposed);

    brain.household.day += 1;
    // The two ranges close in on the chance from both sides: a draw from 0.7 to 0.8 leaves the
    // burner hidden, one from 0.6 to 0.7 exposes it.
    world.drawNextIn("post.expose", 0.7, 0.8);
    phones::exposeBurners(brain);
    EXPECT_FALSE(phones::post(brain, id)->exposed);
    world.drawNextIn("post.expose", 0.6, 0.7);
    const BrainEvents events = phones::exposeBurners(brain);
    EXPECT_TRUE(phones::post(brain, id)->exposed);
    const auto& memories = brain.household.memories;
    // Guards the index below, since size() - 2 would wrap around for fewer than two memories.
    ASSERT_GE(memories.size(), 2u);
    EXPECT_EQ(memories[memories.size() - 2].templateText, "Found out {b} had a second account.");
    EXPECT_TRUE(memories[memories.size() - 2].isGrudge);
    EXPECT_EQ(memories.back().owner, pip);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
