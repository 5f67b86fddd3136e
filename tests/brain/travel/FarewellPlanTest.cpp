/*
 * Checks how a farewell is planned, begun and ended. rollFarewellPlan picks friends and foes from
 * the bonds, then draws truce outcomes, a possible filmer and finally the line seed from one
 * random stream keyed by household, day and "farewell". Several tests start a second generator at
 * the same point and repeat the draws, so a draw that is added, dropped or moved in the plan
 * breaks them. The last two tests cover beginGreatFarewell and endGreatFarewell, which share the
 * household's single farewell slot.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/GreatFarewellReport.hpp"
#include "brain/random/Seed.hpp"
#include "brain/travel/Travel.hpp"
#include "brain/travel/TravelEvents.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::BrainFixture;

// A household of cats where every bond starts at 0, so each test sets only what it is about.
struct PlanWorld : BrainFixture {
    core::Uuid leaver = add("Momo");

    // Phones are off by default because choosing a filmer takes draws from the stream and would
    // shift the line seed that the tests predict.
    PlanWorld() {
        for (Relationship& r : brain.household.relationships) r.affinity = 0;
        brain.household.petPhones = false;
    }
    // Adding a pet brings new bonds with it, so those touching it are zeroed again. Bonds set
    // earlier between other pets are left alone.
    core::Uuid pet(const std::string& name, std::vector<std::string> traits = {}) {
        const core::Uuid id = add(name);
        BrainFixture::pet(id).traits = std::move(traits);
        for (Relationship& r : brain.household.relationships)
            if (r.from == id || r.to == id) r.affinity = 0;
        return id;
    }
    // Sets one direction only; a test that wants a mutual feeling has to call it twice.
    void bond(const core::Uuid& from, const core::Uuid& to, double affinity) { setAffinity(from, to, affinity); }
    // Not repeatable within a day: every call takes further draws from the brain's stream, so a
    // generator from stream() matches only the first plan of that day.
    GreatFarewellPlan plan() { return travel::rollFarewellPlan(brain, *brain.household.pet(leaver)); }
    // The day's "farewell" stream as it starts, to follow the plan's draws one by one.
    core::PCG32 stream() const { return Seed::generator(brain.household.id, brain.household.day, "farewell"); }
};

TEST(FarewellPlan, PeaceChanceAddsTheFoesTraitsAndGrudgesWithinItsBounds) {
    struct Case {
        std::vector<std::string> traits;
        double foeToLeaver;
        int grudges;
        double expected;
    };
    // The chance starts at 0.45. Peacemaker adds 0.2, friendly and chill together add 0.25, and
    // all three reach 0.9. A bond of -80 takes off 0.15. Proud with one grudge loses 0.2, and the
    // row with everything against peace ends at 0.05, not at zero.
    const std::vector<Case> cases{
        {{}, 0, 0, 0.45},
        {{"peacemaker"}, 0, 0, 0.65},
        {{"peacemaker", "friendly", "chill"}, 0, 0, 0.9},
        {{"friendly", "chill"}, 0, 0, 0.7},
        {{"proud"}, 0, 1, 0.25},
        {{"holdsGrudges", "proud"}, -80, 3, 0.05},
        {{}, -80, 0, 0.3},
    };
    for (const Case& c : cases) {
        PlanWorld w;
        const core::Uuid foe = w.pet("Pip", c.traits);
        w.bond(foe, w.leaver, c.foeToLeaver);
        w.bond(w.leaver, foe, c.foeToLeaver);
        for (int i = 0; i < c.grudges; ++i)
            w.brain.remember(foe, MemoryKind::fight, {foe, w.leaver}, "{name} bit me", {}, 0.5, true);
        // A settled grudge and one about somebody else do not count.
        w.brain.household.memories.push_back(
            Memory::make(core::Uuid::random(), foe, 1, w.brain.now(), MemoryKind::fight, {foe, w.leaver}, "x", {}, 0.5, true, true));
        // The chance is a sum of decimal fractions, so it is compared with a small tolerance
        // instead of exactly.
        EXPECT_NEAR(travel::peaceChance(w.brain, *w.brain.household.pet(foe), w.leaver), c.expected, 1e-9)
            << ::testing::PrintToString(c.traits) << " " << c.grudges;
    }
}

TEST(FarewellPlan, FriendsAreTheFiveFondestThenByGreaterIdText) {
    PlanWorld w;
    std::vector<core::Uuid> six;
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) six.push_back(w.pet(name));
    for (const core::Uuid& id : six) w.bond(id, w.leaver, 40);
    // One pet is clearly fondest. The other five tie at 40, so the id text alone decides which
    // four of them fill the remaining places.
    w.bond(six[2], w.leaver, 60);
    // The sixth by id text is no friend; the leaver's own coldness makes it a foe.
    std::vector<core::Uuid> byText = six;
    std::ranges::sort(byText, [](const auto& a, const auto& b) { return a.text() > b.text(); });
    // The pet with the smallest id text misses the cut, unless that is the one at 60, which is in
    // by fondness. Then the next smallest is left out.
    const core::Uuid left = byText[5] == six[2] ? byText[4] : byText[5];
    // Only the leaver's side turns cold. The pet itself still feels 40 towards the leaver, so this
    // shows that one direction at -30 is enough to make a foe.
    w.bond(w.leaver, left, -30);

    const GreatFarewellPlan plan = w.plan();
    ASSERT_EQ(plan.friends.size(), 5u);
    EXPECT_EQ(plan.friends.front(), six[2]);
    // With the fondest and the left-out pet removed, byText holds the four tied friends in the
    // order the plan must list them.
    std::erase(byText, six[2]);
    std::erase(byText, left);
    EXPECT_EQ(std::vector(plan.friends.begin() + 1, plan.friends.end()), byText);
    EXPECT_EQ(plan.foes, std::vector{left});

    w.bond(w.leaver, left, -29.9);
    w.brain.household.day += 1;
    EXPECT_TRUE(w.plan().foes.empty()) << "the pair's mean is neutral above -30";
}

TEST(FarewellPlan, WhoCountsAsFriendOrFoeAtTheBounds) {
    struct Case {
        std::string what;
        double toLeaver;
        double fromLeaver;
        bool crush;
        bool friendOf;
        bool foeOf;
    };
    // Both limits include their own value: 25 makes a friend and 24.9 does not, -20 makes a foe
    // and -19.9 does not. The last row is a foe through the leaver's -30, as the pet's own -5
    // would not be enough.
    const std::vector<Case> cases{
        {"fond enough", 25, 0, false, true, false},
        {"not quite fond", 24.9, 0, false, false, false},
        {"a crush makes up for it", 24.9, 0, true, true, false},
        {"cold by itself although the pair is neutral", -20, 0, false, false, true},
        {"not cold enough", -19.9, 0, false, false, false},
        {"the pair is tense", -5, -30, false, false, true},
    };
    for (const Case& c : cases) {
        PlanWorld w;
        const core::Uuid other = w.pet("Pip");
        w.bond(other, w.leaver, c.toLeaver);
        w.bond(w.leaver, other, c.fromLeaver);
        // The crush is set only on the bond from the pet to the leaver, the direction that decides
        // friendship.
        for (Relationship& r : w.brain.household.relationships)
            if (r.from == other && r.to == w.leaver) r.crush = c.crush;
        const GreatFarewellPlan plan = w.plan();
        EXPECT_EQ(!plan.friends.empty(), c.friendOf) << c.what;
        EXPECT_EQ(!plan.foes.empty(), c.foeOf) << c.what;
    }
}

TEST(FarewellPlan, AttemptsFollowTheStreamAndNeverAllEndAlike) {
    // Two foes: one willing (0.9), one less so (0.65). On days where both draws fall below their
    // chance both would hug, and the less willing one turns away instead; on days where neither
    // does, the more willing one hugs after all.
    int allHugs = 0;
    int noHugs = 0;
    // Ids are random, so it is not known which day gives which draws. The loop tries days until
    // both special cases have turned up, and gives up after 60.
    for (int day = 1; day <= 60 && (allHugs == 0 || noHugs == 0); ++day) {
        PlanWorld w;
        w.brain.household.day = day;
        const core::Uuid willing = w.pet("Pip", {"peacemaker", "friendly", "chill"});
        const core::Uuid grumpy = w.pet("Tok", {"peacemaker", "loud"});
        // The coldest foe comes first in the plan, so -50 and -40 fix the order of the foes and
        // with it which draw belongs to whom.
        w.bond(willing, w.leaver, -50);
        w.bond(grumpy, w.leaver, -40);
        // Taken before the plan is rolled and advanced separately. It yields the same numbers that
        // the plan is about to draw, one for each foe in order.
        core::PCG32 rng = w.stream();
        const double first = rng.unit();
        const double second = rng.unit();
        const GreatFarewellPlan plan = w.plan();
        ASSERT_EQ(plan.foes, (std::vector{willing, grumpy}));
        ASSERT_EQ(plan.attempts.size(), 2u);
        EXPECT_EQ(plan.lineSeed, static_cast<int>(rng.next32() % 10000)) << "with phones off the seed comes next";
        // A foe hugs when its chance is above its draw. Draws of 0.7 and 0.5 would make both hug,
        // so the second is changed to turnAway; 0.95 and 0.8 would make neither hug, so the first
        // is changed to hug.
        const bool hugs1 = 0.9 > first;
        const bool hugs2 = 0.65 > second;
        using enum FarewellTruceOutcome;
        if (hugs1 && hugs2) {
            ++allHugs;
            EXPECT_EQ(plan.attempts[0].outcome, hug);
            EXPECT_EQ(plan.attempts[1].outcome, turnAway) << "the less willing turns away, snippy or not";
        } else if (!hugs1 && !hugs2) {
            ++noHugs;
            EXPECT_EQ(plan.attempts[0].outcome, hug);
            EXPECT_EQ(plan.attempts[1].outcome, lastDig);
        } else {
            // With one hug and one refusal nothing needs evening out, and each foe keeps its own
            // result. A refusal is turnAway for the first foe and lastDig for the loud one.
            EXPECT_EQ(plan.attempts[0].outcome, hugs1 ? hug : turnAway);
            EXPECT_EQ(plan.attempts[1].outcome, hugs2 ? hug : lastDig);
        }
    }
    // Without these two checks the test could pass although a special case never came up in 60
    // days.
    EXPECT_GT(allHugs, 0);
    EXPECT_GT(noHugs, 0);
}

TEST(FarewellPlan, ALoneLeaverGetsOnlyTheLineSeedAndTheStreamMovesOn) {
    PlanWorld w;
    core::PCG32 rng = w.stream();
    const GreatFarewellPlan first = w.plan();
    // With nobody else around, the line seed is the very first draw. Comparing the whole plan also
    // shows that the other fields keep their defaults.
    EXPECT_EQ(first, (GreatFarewellPlan{.lineSeed = static_cast<int>(rng.next32() % 10000)}));
    EXPECT_EQ(w.plan().lineSeed, static_cast<int>(rng.next32() % 10000)) << "the day's stream carries on";
}

TEST(FarewellPlan, AFilmerIsDrawnOnlyWhilePetsHavePhones) {
    int filmed = 0;
    for (int day = 1; day <= 30; ++day) {
        PlanWorld w;
        w.brain.household.day = day;
        w.brain.household.petPhones = true;
        const core::Uuid filmer = w.pet("Pip", {"loud"});
        // The filmer takes two draws before the line seed: one to pick a candidate, even if there
        // is just one, and one to decide whether it films. Pip's bonds are 0, so it is neither
        // friend nor foe and no truce draw comes in between.
        core::PCG32 rng = w.stream();
        (void)rng.unit(); // the pick among one candidate
        const bool keeps = rng.unit() < 0.6;
        const int seed = static_cast<int>(rng.next32() % 10000);
        const GreatFarewellPlan plan = w.plan();
        EXPECT_EQ(plan.filmer, keeps ? std::optional(filmer) : std::nullopt) << day;
        // The seed sits at the same place in the stream whether the filmer was kept or not.
        EXPECT_EQ(plan.lineSeed, seed) << day;
        filmed += keeps ? 1 : 0;
    }
    EXPECT_GT(filmed, 0);
}

TEST(GreatFarewell, BeginsOnceKeepsTheLeaverAsItWasAndEndsOnlyForItsPet) {
    PlanWorld w;
    const core::Uuid other = w.pet("Pip");
    w.BrainFixture::pet(w.leaver).outfit = {"scarf"};
    EXPECT_EQ(travel::beginGreatFarewell(w.brain, w.leaver), BrainEvents{BrainEvent{event::FarewellBegan{w.leaver}}});
    // A copy, not a reference, so the later checks can compare the household's farewell with how
    // it began.
    const GreatFarewell begun = *w.brain.household.farewell;
    EXPECT_EQ(begun.name, "Momo");
    EXPECT_EQ(begun.outfit, std::vector<std::string>{"scarf"});
    EXPECT_EQ(begun.startedAt, w.brain.now());
    EXPECT_EQ(begun.startedDay, w.brain.household.day);
    EXPECT_EQ(travel::farewellOf(w.brain, w.leaver), begun);
    EXPECT_EQ(travel::farewellOf(w.brain, other), std::nullopt);

    EXPECT_TRUE(travel::beginGreatFarewell(w.brain, w.leaver).empty());
    // A second pet cannot begin either while a farewell is running, as the household has room for
    // one.
    EXPECT_TRUE(travel::beginGreatFarewell(w.brain, other).empty());
    EXPECT_EQ(w.brain.household.farewell, begun) << "a refused begin changes nothing";

    using enum GreatFarewellOutcome;
    EXPECT_TRUE(travel::endGreatFarewell(w.brain, {.pet = other, .outcome = left}).empty());
    EXPECT_EQ(w.brain.household.farewell, begun) << "a report about another pet changes nothing";
    const BrainEvents kept = travel::endGreatFarewell(w.brain, {.pet = w.leaver, .outcome = stayed});
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(kept.front().is<event::FarewellCalledOff>());
    EXPECT_FALSE(w.brain.household.farewell);
    EXPECT_NE(w.brain.household.pet(w.leaver), nullptr);
}

TEST(GreatFarewell, AReportForAPetThatIsGoneOnlyClearsTheFarewell) {
    PlanWorld w;
    travel::beginGreatFarewell(w.brain, w.leaver);
    // Takes the pet out of the household directly, so the farewell is still open for a pet that no
    // longer exists.
    std::erase_if(w.brain.household.zida, [&](const Pet& p) { return p.id == w.leaver; });
    EXPECT_TRUE(travel::endGreatFarewell(w.brain, GreatFarewellReport{.pet = w.leaver, .outcome = GreatFarewellOutcome::left}).empty());
    // The slot must be freed even though there is nobody to send off; a farewell left in place
    // would make later begins be refused.
    EXPECT_FALSE(w.brain.household.farewell);
    EXPECT_FALSE(w.brain.household.farewellLog) << "no departure ran";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
