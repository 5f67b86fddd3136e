/*
 * Checks how pickBeat chooses one beat and what telling it changes in the household. Templates
 * that are used, of the wrong kind, barred by a condition or impossible to cast drop out; the
 * others are each cast, then one is drawn by weight, its placeholders are filled and its effects
 * applied. Each step takes its random numbers from the same stream, so a replay must be copied
 * before the call and advanced in exactly that order.
 */
#include "episodes/fixtures/StoryFixture.hpp"
#include "episodes/generator/BeatCasting.hpp"

#include <gtest/gtest.h>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

using testing::beat;
using Cast = EpisodeGenerator::Cast;

struct Selection : ::testing::Test {
    testing::StoryFixture f;
    core::Uuid bo = f.add("Bo");
    core::Uuid mo = f.add("Mo");
    core::Uuid cy = f.add("Cy");

    // The two sets are keyed differently: used holds bare template ids, recent holds entries with
    // the "beat:" prefix, as they stand in the household's recent lines.
    std::optional<EpisodeBeat> pick(const std::set<std::string>& used = {}, const std::set<std::string>& recent = {},
                                    bool cliffhanger = false) {
        return EpisodeGenerator::pickBeat(f.brain, f.away(5), used, recent, cliffhanger);
    }
};

// Cast, template, place, the words in key order, the act, the number: one draw each, in that order.
TEST_F(Selection, DrawsInAFixedOrder) {
    // "zzz" is written before "food" on purpose: the map sorts its keys, so food is drawn first
    // whatever the order in the source.
    content::BeatTemplate first = beat("first", {"a", "b"}, 2);
    first.vars = std::map<std::string, std::vector<std::string>>{{"zzz", {"z1", "z2", "z3"}}, {"food", {"f1", "f2"}}};
    first.drama = 1.5;
    content::BeatTemplate second = beat("second", {"a"}, 1);
    f.setBeats({first, second}, {"p1", "p2", "p3", "p4"});
    auto situation = f.away(5);
    situation.event = EventCalendar::ActiveEvent{{.id = "show", .name = "Show Week", .rehearsals = {"r1", "r2"}},
                                                 f.clock->now(), 3};

    core::PCG32 replay = f.episodeStream();
    // Every castable template is cast before any is weighed, so the one that loses spends a draw
    // as well.
    const std::size_t firstCast = replay.next32() % 6;   // 3 × 2 casts
    replay.next32(); // the second template's cast
    const double u = replay.unit() * 3;                  // weights 2 and 1
    ASSERT_LT(u, 2) << "this household's stream picks the second template; adjust the weights";
    // firstCast is an index into this list, so the order in which the casts are listed is part of
    // the result.
    const std::vector<Cast> casts = BeatCasting(f.brain).casts(first);
    const std::vector<std::string> places{"p1", "p2", "p3", "p4"};
    const std::string place = places[replay.next32() % 4];
    const std::string food = first.vars->at("food")[replay.next32() % 2];
    const std::string zzz = first.vars->at("zzz")[replay.next32() % 3];
    const std::string act = std::vector<std::string>{"r1", "r2"}[replay.next32() % 2];
    // The event is on day index 3, yet the number is drawn, since this template's title does not
    // count nights. A remainder of 3 gives 5 * 4 = 20.
    const std::string n = std::to_string(5 * (replay.next32() % 9 + 1));

    const std::optional<EpisodeBeat> told = EpisodeGenerator::pickBeat(f.brain, situation, {}, {}, false);
    ASSERT_TRUE(told);
    const Cast& cast = casts[firstCast];
    EXPECT_EQ(told->templateID, "first");
    EXPECT_EQ(told->actors, (std::vector<core::Uuid>{cast.at("a"), cast.at("b")}));
    // The whole map is compared, so an unexpected extra key fails as surely as a wrong value.
    EXPECT_EQ(told->params, (TemplateParams{{"a", brain::Memory::petParam(cast.at("a"))},
                                            {"b", brain::Memory::petParam(cast.at("b"))},
                                            {"place", place},
                                            {"food", food},
                                            {"zzz", zzz},
                                            {"event", "Show"},
                                            {"act", act},
                                            {"n", n}}));
    EXPECT_EQ(told->drama, 1.5);
    // A beat fresh from pickBeat carries the start of the absence as its time; the spread over the
    // hours appears in the episodes that generate returns.
    EXPECT_EQ(told->at, situation.awayFrom);
    EXPECT_FALSE(told->isCliffhanger);
    EXPECT_EQ(f.episodeStream(), replay);
}

TEST_F(Selection, WeightsRecentBeatsAndTheTeaserPet) {
    // With the teaser pet in every cast, a recent beat weighs 0.15 × 3 of its weight against a
    // fresh one of weight 1: replay the weighted draw with 0.45 and 1.
    f.setBeats({beat("old", {"a"}), beat("new", {"a"}, 0.45 / 3)});
    // The hint holds the pet's id as text. Both templates then weigh 0.45: the old one 1 × 0.15 ×
    // 3, the new one 0.15 × 3. That makes the total 0.9 and puts the border at 0.45.
    f.brain.household.nextTimeHint = mo.text();
    core::PCG32 replay = f.episodeStream();
    // One cast draw for each template, spent even though the hint leaves Mo as the outcome.
    replay.next32();
    replay.next32();
    const double r = replay.unit() * 0.9;
    const std::optional<EpisodeBeat> told = pick({}, {"beat:old"});
    ASSERT_TRUE(told);
    EXPECT_EQ(told->templateID, r < 0.45 ? "old" : "new");
    EXPECT_EQ(told->actors, std::vector<core::Uuid>{mo}); // the teaser pet is cast when it can be
}

TEST_F(Selection, SkipsUsedWrongKindZeroWeightAndUncastableTemplates) {
    content::BeatTemplate cliff = beat("cliff", {"a"});
    cliff.cliffhanger = true;
    // Four roles for three pets leave no possible cast, and a template without one costs no draw.
    content::BeatTemplate crowd = beat("crowd", {"a", "b", "c", "d"});
    content::BeatTemplate never = beat("never", {"a"});
    never.require = content::BeatConditions{.strayDay = true};
    f.setBeats({beat("used", {"a"}), cliff, crowd, never, beat("light", {"a"}, 0)});
    const core::PCG32 before = f.episodeStream();
    EXPECT_FALSE(pick({"used"}));
    // The weightless template was cast (one draw) but no weighted draw was made.
    core::PCG32 replay = before;
    replay.next32();
    EXPECT_EQ(f.episodeStream(), replay);

    // Nothing is marked as used this time, but the flag admits cliffhangers alone, so the regular
    // templates stay out.
    const std::optional<EpisodeBeat> last = pick({}, {}, true);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->templateID, "cliff");
    EXPECT_TRUE(last->isCliffhanger);
    EXPECT_EQ(last->drama, 1); // no drama given
}

TEST_F(Selection, AppliesTheEffectsWithoutPetParamsAndOvernight) {
    content::BeatTemplate made = beat("memo", {"a"});
    // Both words stay in the told beat but are kept from the memory: its "overnight" ends up as
    // "yes" rather than this "no", and "who" is dropped because its value names a pet.
    made.vars = std::map<std::string, std::vector<std::string>>{{"overnight", {"no"}},
                                                                {"who", {brain::Memory::petParam(mo)}}};
    made.effects = std::vector<content::StoryEffect>{
        {.memory = content::MemoryEffect{"talk", {"a"}, {"a"}, "{a} was {overnight} at {place}.", 0.5, false}},
        {.startStray = true}};
    f.setBeats({made});
    f.brain.household.stray = brain::StrayVisit{"tom", f.brain.household.day, f.clock->now(), false, 0, false, false};
    auto situation = f.away(5);
    // startStray marks the visit as arrived only if this id matches the household's stray: tom and
    // tom here, kit against tom further down.
    situation.stray = content::StrayDefinition{.id = "tom", .name = "Tom"};

    const std::optional<EpisodeBeat> told = EpisodeGenerator::pickBeat(f.brain, situation, {}, {}, false);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->params.at("overnight"), "no");
    EXPECT_EQ(told->params.at("a"), brain::Memory::petParam(told->actors.front()));
    const brain::Memory& memory = f.brain.household.memories.back();
    EXPECT_EQ(memory.templateText, "{a} was {overnight} at {place}.");
    EXPECT_EQ(memory.params.at("overnight"), "yes");
    EXPECT_FALSE(memory.params.contains("who"));
    EXPECT_EQ(told->params.at("who"), brain::Memory::petParam(mo));
    EXPECT_TRUE(f.brain.household.stray->arrived);

    // Another stray's visit is left alone.
    f.brain.household.stray->arrived = false;
    situation.stray->id = "kit";
    ASSERT_TRUE(EpisodeGenerator::pickBeat(f.brain, situation, {}, {}, false));
    EXPECT_FALSE(f.brain.household.stray->arrived);
}

TEST_F(Selection, TemplateWithoutRolesGivesABeatWithoutActors) {
    // A template with no roles still has one cast, the empty one, so it can be told where a
    // template with too many roles cannot.
    f.setBeats({beat("quiet", {})});
    const std::optional<EpisodeBeat> told = pick();
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->actors.empty());
    EXPECT_FALSE(told->params.contains("a"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
