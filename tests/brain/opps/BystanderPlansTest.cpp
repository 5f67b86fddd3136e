/*
 * Exercises the rules for pets that look on at trouble between a culprit and a victim: who
 * qualifies, whom they lean towards, how likely they are to calm things, how filming is weighted
 * and how drawn plans are capped. The fixture builds a small household, and tests change its
 * bonds, context flags or settings before asking opps for an answer. Where plans are drawn, a
 * seeded generator goes in, and some tests read its state afterwards to see what was used. The
 * capping test works on hand-made plans and needs no household.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "brain/opps/Opps.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using Move = BystanderMove;

// The world member has to stand first, because the ids below it are filled by calls on it. The
// order of those calls is also the household order, which the candidates test expects back as Ada
// before Bo.
struct Onlookers : ::testing::Test {
    testing::BrainFixture world;
    core::Uuid culprit = world.add("Cul");
    core::Uuid victim = world.add("Vic");
    core::Uuid a = world.add("Ada", {"loud", "dramatic"});
    core::Uuid b = world.add("Bo", {"peacemaker", "friendly"});
    core::Uuid c = world.add("Cy", {"shy", "anxious"});
    core::Uuid d = world.add("Dee", {"loyal", "competitive"});
    core::Uuid e = world.add("Eve", {"sleepy"});

    Trouble trouble(TroubleKind kind = TroubleKind::wreck) { return {.kind = kind, .culprit = culprit, .victim = victim}; }
    std::vector<core::Uuid> everyone() const { return {culprit, victim, a, b, c, d, e}; }
    // Drops the bond in one direction and leaves the opposite one alone. A bond with no record is
    // a separate input from a bond at 0.
    void noBond(const core::Uuid& from, const core::Uuid& to) {
        std::erase_if(world.brain.household.relationships,
                      [&](const Relationship& r) { return r.from == from && r.to == to; });
    }
    // Every bond at 0, so the lean is what a test sets.
    void flatten() {
        // Reaches just the records that exist at this moment, so a pet whose bonds should be 0
        // must join before the call, as Sage does in the calm test.
        for (Relationship& r : world.brain.household.relationships) r.affinity = 0;
    }
};

TEST_F(Onlookers, OnlyAChaseTheVictimEnjoysIsAGame) {
    struct Case {
        TroubleKind kind;
        std::optional<double> victimLikesCulprit;
        bool game;
    };
    // The threshold is inclusive: 20 makes a chase a game and 19.99 does not. A chased pet with no
    // bond to the chaser gives no game, and the other kinds stay serious even at 90.
    const Case cases[] = {
        {TroubleKind::chase, 20, true},        {TroubleKind::chase, 19.99, false},
        {TroubleKind::chase, std::nullopt, false}, {TroubleKind::wreck, 90, false},
        {TroubleKind::fight, 90, false},       {TroubleKind::heist, 90, false},
    };
    for (const Case& k : cases) {
        // A new world per row keeps one row's erased or changed bonds out of the next.
        testing::BrainFixture fresh;
        const core::Uuid chaser = fresh.add("Cul"), chased = fresh.add("Vic");
        // What the chaser feels never makes it a game.
        fresh.setAffinity(chaser, chased, 90);
        if (k.victimLikesCulprit) fresh.setAffinity(chased, chaser, *k.victimLikesCulprit);
        else std::erase_if(fresh.brain.household.relationships, [&](const Relationship& r) { return r.from == chased; });
        EXPECT_EQ(opps::isGame(fresh.brain, {.kind = k.kind, .culprit = chaser, .victim = chased}), k.game)
            << core::enumId(k.kind) << " " << k.victimLikesCulprit.value_or(-1);
    }
}

TEST_F(Onlookers, CandidatesComeInHouseholdOrderWithoutThePartiesStraysAwayOrBusyPets) {
    // Three separate reasons to be left out, one per pet: the box, being a stray and being busy.
    world.pet(c).status = petstatus::InBox{};
    world.pet(d).isStray = true;
    world.brain.context.occupied.insert(e);
    // The input is in reverse order and names Ada twice, yet the answer is Ada, Bo: the order
    // comes from the household, and duplicates collapse.
    const std::vector<core::Uuid> given{e, d, c, b, victim, a, culprit, a};
    EXPECT_EQ(opps::bystanderCandidates(world.brain, given, trouble()), (std::vector<core::Uuid>{a, b}));
}

TEST_F(Onlookers, ALeanOfTwelveBacksASideAndSixtyBacksItFully) {
    flatten();
    struct Case {
        double lean;
        std::optional<core::Uuid> side;
        double strength;
    };
    // A positive lean backs the victim and a negative one the culprit. Strength is the size of the
    // lean over 60, held to 1: 12 / 60 = 0.2, while 90 gives 1 and not 1.5. Below 12 there is no
    // side at all.
    const Case cases[] = {
        {11.9, std::nullopt, 0}, {-11.9, std::nullopt, 0}, {12, victim, 0.2},
        {-12, culprit, 0.2},     {60, victim, 1},          {-90, culprit, 1},
    };
    for (const Case& k : cases) {
        // Splits a signed lean into two bonds that are 0 or more. For -12 the victim gets 0 and
        // the culprit 12, so the lean comes out as 0 - 12.
        world.setAffinity(a, victim, std::max(k.lean, 0.0));
        world.setAffinity(a, culprit, std::max(-k.lean, 0.0));
        const auto side = opps::bystanderSide(world.brain, a, trouble());
        ASSERT_EQ(side.has_value(), k.side.has_value()) << k.lean;
        // Both answers are empty here, so there is nothing to dereference below.
        if (!side) continue;
        EXPECT_EQ(side->side, *k.side) << k.lean;
        EXPECT_DOUBLE_EQ(side->strength, k.strength) << k.lean;
    }
    // A missing bond counts as no feeling either way.
    noBond(a, victim);
    world.setAffinity(a, culprit, 30);
    EXPECT_DOUBLE_EQ(opps::bystanderLean(world.brain, a, trouble()), -30);
}

TEST_F(Onlookers, CalmChanceStaysWithinItsBounds) {
    const core::Uuid sage = world.add("Sage", {"peacemaker", "friendly", "chill"});
    flatten();
    // These bonds run from the two parties to the calmer, not the other way. At 100 each, with
    // three fitting traits, they push the chance up against its ceiling of 0.85.
    world.setAffinity(culprit, sage, 100);
    world.setAffinity(victim, sage, 100);
    EXPECT_DOUBLE_EQ(opps::calmChance(world.brain, sage, trouble(TroubleKind::chase)), 0.85);
    // Eve's bonds are flat, so the gap between 0.35 here and 0.2 on the next line comes from the
    // kind of trouble alone.
    EXPECT_DOUBLE_EQ(opps::calmChance(world.brain, e, trouble(TroubleKind::chase)), 0.35);
    EXPECT_DOUBLE_EQ(opps::calmChance(world.brain, e, trouble(TroubleKind::wreck)), 0.2);
    // An id that belongs to no pet still gets an answer, the floor of 0.1.
    EXPECT_DOUBLE_EQ(opps::calmChance(world.brain, core::Uuid::random(), trouble()), 0.1);
}

TEST_F(Onlookers, FilmingGrowsWithTheHouseholdsChaos) {
    const Pet& loud = world.pet(a);
    EXPECT_DOUBLE_EQ(opps::filmWeight(world.brain, loud), 0.9 * 1.5 * 1.5);
    (void)world.brain.debugChaos(3);
    // The earlier weight of 2.025 is multiplied by 1.6, giving 3.24. The pet is the same reference
    // as before, so the raised chaos is the one thing that changed.
    EXPECT_DOUBLE_EQ(opps::filmWeight(world.brain, loud), 0.9 * 1.5 * 1.5 * 1.6);
    // The styles are compared as an ordered list, so a change of order fails as much as a change
    // of weight.
    const auto styles = opps::filmStyles(world.pet(c));
    EXPECT_EQ(styles, (std::vector<std::pair<FilmStyle, double>>{
                          {FilmStyle::video, 1.0}, {FilmStyle::photo, 0.8}, {FilmStyle::live, 0.1}}));
}

TEST_F(Onlookers, NobodyLooksOnWithoutCandidatesOrOnAQuietDesktopAndNothingIsDrawn) {
    const core::PCG32 seed = core::PCG32::seeded(7, 1);
    const auto untouched = [&](const std::vector<core::Uuid>& among) {
        // Works on a copy, so each call starts from the same state and a single draw would show up
        // in the comparison.
        core::PCG32 rng = seed;
        const auto plans = opps::bystanderPlans(world.brain, trouble(), among, rng);
        return plans.empty() && rng.state == seed.state;
    };
    EXPECT_TRUE(untouched({culprit, victim}));
    world.brain.context.blocked = true;
    EXPECT_TRUE(untouched(everyone()));
    // Cleared before the next flag is set, so each flag has to silence the onlookers by itself.
    world.brain.context.blocked = false;
    world.brain.context.zidaHidden = true;
    EXPECT_TRUE(untouched(everyone()));
}

TEST_F(Onlookers, TheCapsHoldWhateverIsDrawn) {
    std::vector<std::pair<FilmStyle, int>> seen;
    const std::vector<core::Uuid> bystanders{a, b, c, d, e};
    for (const TroubleKind kind : {TroubleKind::chase, TroubleKind::wreck, TroubleKind::fight}) {
        for (std::uint64_t seed = 0; seed < 150; ++seed) {
            core::PCG32 rng = core::PCG32::seeded(seed, 3);
            const auto plans = opps::bystanderPlans(world.brain, trouble(kind), everyone(), rng);
            std::vector<core::Uuid> pets;
            for (const auto& p : plans) pets.push_back(p.pet);
            // Sorted on both sides because this test is about who appears, not in what order. All
            // five candidates must get a plan exactly once: a cap turns a move into a smaller one
            // and drops nobody.
            std::ranges::sort(pets);
            std::vector<core::Uuid> expected = bystanders;
            std::ranges::sort(expected);
            ASSERT_EQ(pets, expected);
            const auto count = [&](Move m) { return std::ranges::count(plans, m, &BystanderPlan::move); };
            // Glances are free. Five plans with two glances count as three against the limit.
            EXPECT_LE(plans.size() - count(Move::glance), opps::mostBystanders);
            EXPECT_LE(count(Move::film), 2);
            EXPECT_LE(count(Move::stepIn), 1);
            EXPECT_LE(count(Move::callOut), 1);
            for (const BystanderPlan& p : plans) {
                // The check runs one way: a side demands a cheer or a help, but a cheer may lack a
                // side, since capping can turn a film into one.
                const bool sided = p.move == Move::cheer || p.move == Move::help;
                EXPECT_TRUE(!p.side || (sided && (*p.side == culprit || *p.side == victim)));
                EXPECT_TRUE(!p.calms || p.move == Move::stepIn);
                // This one runs both ways: a film move must carry a style, and no other move may.
                EXPECT_EQ(p.film.has_value(), p.move == Move::film);
                // Nobody joins or breaks up a fight.
                if (kind == TroubleKind::fight) {
                    EXPECT_TRUE(p.move != Move::help && p.move != Move::stepIn);
                }
            }
        }
    }
}

TEST_F(Onlookers, WithThePhonesOffNobodyFilms) {
    world.brain.household.petPhones = false;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        core::PCG32 rng = core::PCG32::seeded(seed, 5);
        for (const BystanderPlan& p : opps::bystanderPlans(world.brain, trouble(), everyone(), rng))
            ASSERT_NE(p.move, Move::film) << seed;
    }
}

TEST_F(Onlookers, TheSamePlannerStateGivesTheSamePlans) {
    core::PCG32 first = core::PCG32::seeded(42, 9), second = first;
    EXPECT_EQ(opps::bystanderPlans(world.brain, trouble(), everyone(), first),
              opps::bystanderPlans(world.brain, trouble(), everyone(), second));
    // Equal plans alone would not show that both runs used up the same draws; equal end states do.
    EXPECT_EQ(first.state, second.state);
}

TEST(BystanderCaps, LaterMovesGiveWayInPlanOrder) {
    const core::Uuid pet = core::Uuid::random(), side = core::Uuid::random();
    struct Case {
        std::vector<Move> drawn;
        std::vector<Move> kept;
    };
    // Plans are taken front to back, and three may be more than a glance. Of five films, two stay,
    // the third becomes a cheer and the last two fall to glances because three places are taken. A
    // second step-in turns into a cheer, but a second call-out goes straight to a glance. That
    // leaves room for both helps in the third row, and then the duck finds no place.
    const Case cases[] = {
        {{Move::film, Move::film, Move::film, Move::film, Move::film},
         {Move::film, Move::film, Move::cheer, Move::glance, Move::glance}},
        {{Move::stepIn, Move::stepIn, Move::glance, Move::duck}, {Move::stepIn, Move::cheer, Move::glance, Move::duck}},
        {{Move::callOut, Move::callOut, Move::help, Move::help, Move::duck},
         {Move::callOut, Move::glance, Move::help, Move::help, Move::glance}},
        {{Move::glance, Move::glance, Move::glance, Move::glance}, {Move::glance, Move::glance, Move::glance, Move::glance}},
    };
    for (const Case& k : cases) {
        std::vector<BystanderPlan> plans;
        // Plans as the planner draws them: a side for cheers and helps, calm step-ins, live films.
        for (const Move m : k.drawn) {
            const bool sided = m == Move::cheer || m == Move::help;
            plans.push_back({.pet = pet, .move = m, .side = sided ? std::optional{side} : std::nullopt,
                             .calms = m == Move::stepIn,
                             .film = m == Move::film ? std::optional{FilmStyle::live} : std::nullopt});
        }
        // Edits the plans in place and keeps their number and order, so index i still matches the
        // drawn and kept lists below.
        opps::capBystanders(plans);
        std::vector<Move> kept;
        for (const BystanderPlan& p : plans) kept.push_back(p.move);
        EXPECT_EQ(kept, k.kept);
        for (std::size_t i = 0; i < plans.size(); ++i) {
            // A side survives just where a cheer or help was drawn and kept. The film that became
            // a cheer in the first row has none, and a demoted step-in or film must lose its calm
            // flag or style as well.
            const bool stillSided = k.drawn[i] == k.kept[i] && (k.kept[i] == Move::cheer || k.kept[i] == Move::help);
            EXPECT_EQ(plans[i].side.has_value(), stillSided) << i;
            EXPECT_EQ(plans[i].calms, k.kept[i] == Move::stepIn) << i;
            EXPECT_EQ(plans[i].film.has_value(), k.kept[i] == Move::film) << i;
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
