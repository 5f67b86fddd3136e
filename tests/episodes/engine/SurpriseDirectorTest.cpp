/*
 * Checks how surprises are offered, filtered, rolled and picked for a small household. Content,
 * feelings, clock and context are set first, and then eligible lists the candidates, each with a
 * weight and its possible casts. Further tests take one candidate through the truce and comfort
 * filters, compare roll with a copy of the generator it draws from, and follow pick to a finished
 * surprise with roles and params. A forced call stands for a surprise that was asked for, and it
 * loosens several conditions.
 */
#include "episodes/engine/SurpriseDirectors.hpp"

#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/moods/ComfortPet.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

using Candidate = SurpriseDirector::Candidate;
using Roles = SurpriseDirector::Roles;

// Two pets out, and a catalog where every surprise this part of the household offers weighs 1
// ("night" and "judge" are the traits that talk at night and remark on open windows).
struct Directors : brain::testing::BrainFixture {
    core::Uuid bo;
    core::Uuid cy;
    SurpriseDirector director;

    Directors() {
        editContent([](content::ContentBundle& bundle) {
            for (const char* id : {"fight", "staredown", "heist", "sitsOnWork", "prank", "crush", "napPile",
                                   "zoomies", "judging", "oddLine", "rareSpawn", "rehearsal", "chat.bond",
                                   "chat.wrongNumber"})
                bundle.surprises.surprises.push_back(
                    content::SurpriseDefinition{.id = id, .name = id, .tag = id, .weight = 1, .duration = 30});
            bundle.traits.traits.push_back({.id = "night", .label = "night", .nightLines = true});
            bundle.traits.traits.push_back({.id = "judge", .label = "judge", .windowCountComment = 12});
        });
        bo = add("Bo");
        cy = add("Cy");
        // Gives a known start: the sitsOnWork rows turn the front window on themselves, so their
        // result doesn't hang on the fixture's default.
        brain.context.frontWindowExists = false;
    }

    // Passes no active event, which is why the rehearsal test calls eligible itself.
    std::vector<std::string> types(bool forced = false) const {
        std::vector<std::string> out;
        for (const Candidate& c : director.eligible(brain, std::nullopt, forced)) out.push_back(c.type);
        return out;
    }
    bool offers(const std::string& type, bool forced = false) const {
        const auto all = types(forced);
        return std::ranges::find(all, type) != all.end();
    }
    // The vector from eligible lives no longer than the loop, so the match is returned by value
    // and stays valid for the caller.
    std::optional<Candidate> candidate(const std::string& type, bool forced = false) const {
        for (Candidate& c : director.eligible(brain, std::nullopt, forced))
            if (c.type == type) return c;
        return std::nullopt;
    }
    // Keeps the current day and changes the time alone. The calendar's answer is dereferenced at
    // once, so the hour must exist on that day.
    void atHour(int hour) { clock->set(*clock->calendar().atTime(clock->now(), hour, 0, 0)); }
};

TEST(SurpriseDirector, FeelingsWindowsEnergyAndTheHourDecideWhatIsOffered) {
    struct Case {
        const char* name;
        std::function<void(Directors&)> set;
        const char* type;
        bool offered;
    };
    // Rows sit close to a limit on both sides. A stare needs -8 or colder, so -7.9 gives none,
    // while at -30 the stare has given way to a fight. The judge's windowCountComment is 12 and
    // must be exceeded, so 12 windows pass without remark and 13 don't.
    const Case cases[] = {
        {"affinity -30 fights", [](Directors& f) { f.setAffinity(f.bo, f.cy, -30); }, "fight", true},
        {"... and does not stare", [](Directors& f) { f.setAffinity(f.bo, f.cy, -30); }, "staredown", false},
        {"affinity -8 stares", [](Directors& f) { f.setAffinity(f.bo, f.cy, -8); }, "staredown", true},
        {"affinity -7.9 neither stares", [](Directors& f) { f.setAffinity(f.bo, f.cy, -7.9); }, "staredown", false},
        {"... nor fights", [](Directors& f) { f.setAffinity(f.bo, f.cy, -7.9); }, "fight", false},
        {"12 windows are not judged",
         [](Directors& f) {
             f.pet(f.bo).traits = {"judge"};
             f.brain.context.windowCount = 12;
         },
         "judging", false},
        {"13 are",
         [](Directors& f) {
             f.pet(f.bo).traits = {"judge"};
             f.brain.context.windowCount = 13;
         },
         "judging", true},
        {"energy 70 has no zoomies", [](Directors& f) { f.pet(f.bo).energy = f.pet(f.cy).energy = 70; }, "zoomies", false},
        {"energy 70.5 has", [](Directors& f) { f.pet(f.bo).energy = 70.5; }, "zoomies", true},
        {"3 in the night is odd",
         [](Directors& f) {
             f.pet(f.cy).traits = {"night"};
             f.atHour(3);
         },
         "oddLine", true},
        {"4 is not",
         [](Directors& f) {
             f.pet(f.cy).traits = {"night"};
             f.atHour(4);
         },
         "oddLine", false},
        {"a window in front is sat on", [](Directors& f) { f.brain.context.frontWindowExists = true; }, "sitsOnWork", true},
        {"not while the user focuses",
         [](Directors& f) {
             f.brain.context.frontWindowExists = true;
             f.brain.context.focusActive = true;
         },
         "sitsOnWork", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from new pets and context, so the traits, hour and windows of one row
        // can't reach the next.
        Directors f;
        c.set(f);
        EXPECT_EQ(f.offers(c.type), c.offered);
    }
}

TEST(SurpriseDirector, AskedForASurpriseTwoStrangersMayFightOrStare) {
    Directors f;
    f.brain.household.relationships.clear();
    EXPECT_FALSE(f.offers("fight"));
    const auto fight = f.candidate("fight", true);
    ASSERT_TRUE(fight);
    // The catalog gives both types weight 1, so 1.5 here and 0.8 below belong to the forced path.
    // The last test sets every catalog weight to 0 and a forced pick still fights.
    EXPECT_EQ(fight->weight, 1.5);
    ASSERT_EQ(fight->options.size(), 2u);
    EXPECT_EQ(fight->options[0], (std::pair{Roles{{"a", f.bo}, {"b", f.cy}}, 1.0}));
    EXPECT_EQ(fight->options[1], (std::pair{Roles{{"a", f.cy}, {"b", f.bo}}, 1.0}));
    const auto stare = f.candidate("staredown", true);
    ASSERT_TRUE(stare);
    EXPECT_EQ(stare->weight, 0.8);
    // A fight is cast in both directions, but a stare lists the pair once, in household order.
    EXPECT_EQ(stare->options, (std::vector{std::pair{Roles{{"a", f.bo}, {"b", f.cy}}, 1.0}}));
}

TEST(SurpriseDirector, ANapPileNeedsThreeFondPetsAfterLunchUnlessAskedFor) {
    Directors f;
    const core::Uuid di = f.add("Di");
    const std::vector<core::Uuid> pets{f.bo, f.cy, di};
    // Six ordered pairs averaging exactly 10; one pair has no record and counts as 0.
    const double given[] = {12, 12, 12, 12, 12};
    // The loop goes Bo to Cy, Bo to Di, Cy to Bo, Cy to Di, Di to Bo and then stops setting, so Di
    // to Cy gets no value. The mean is 5 × 12 / 6 = 10, and it would fall below 10 if the unset
    // pair counted as anything less than 0.
    int i = 0;
    for (const auto& a : pets)
        for (const auto& b : pets)
            if (a != b && i < 5) f.setAffinity(a, b, given[i++]);
    f.atHour(14);
    EXPECT_TRUE(f.offers("napPile"));
    // With the bonds unchanged, one minute before 13:00 is enough to refuse the pile, and the
    // forced call then lifts the hour.
    f.clock->set(*f.clock->calendar().atTime(f.clock->now(), 12, 59, 0));
    EXPECT_FALSE(f.offers("napPile"));
    EXPECT_TRUE(f.offers("napPile", true));
}

TEST(SurpriseDirector, ARehearsalRunsInTheEventsFirstSixDaysUnderItsNameWithoutWeek) {
    Directors f;
    // dayIndex counts from 0, so 5 is the sixth day and still rehearses, while 6 no longer does.
    // One act in the list makes the drawn act certain.
    EventCalendar::ActiveEvent event{.event = {.id = "e", .name = "Circus Week Fun Week", .rehearsals = {"juggling"}},
                                     .start = f.clock->now(),
                                     .dayIndex = 5};
    const auto found = f.director.eligible(f.brain, event, false);
    const auto rehearsal = std::ranges::find(found, "rehearsal", &Candidate::type);
    ASSERT_NE(rehearsal, found.end());
    // Both occurrences of "Week" go, along with the spaces they leave: "Circus Week Fun Week"
    // becomes "Circus Fun".
    EXPECT_EQ(rehearsal->params, (SurpriseDirector::Params{{"act", "juggling"}, {"event", "Circus Fun"}}));
    event.dayIndex = 6;
    const auto later = f.director.eligible(f.brain, event, false);
    EXPECT_EQ(std::ranges::find(later, "rehearsal", &Candidate::type), later.end());
}

TEST(SurpriseDirector, FiltersKeepTrucesBlocksAndTheComfortPetOutOfTheirCasts) {
    Directors f;
    const Candidate fight{.type = "fight", .weight = 1, .options = {{Roles{{"a", f.bo}, {"b", f.cy}}, 1}}};
    EXPECT_TRUE(SurpriseDirector::withoutTruces(fight, f.brain)) << "no truce in the household";
    // The truce names Cy first and the cast names Bo first, so the match must work in either
    // order. The fight has a single option, and once that is dropped the filter returns no
    // candidate at all.
    f.brain.household.truces = std::vector{brain::Truce{.id = f.brain.newID(), .a = f.cy, .b = f.bo, .until = 99}};
    EXPECT_FALSE(SurpriseDirector::withoutTruces(fight, f.brain));
    Candidate zoomies = fight;
    zoomies.type = "zoomies";
    EXPECT_EQ(SurpriseDirector::withoutTruces(zoomies, f.brain), zoomies) << "not a quarrel";

    f.brain.household.comfortPetID = f.bo;
    // Taking the id from the avoided set itself keeps the test valid whichever surprises that set
    // holds, as long as it isn't empty.
    const auto avoided = brain::comfortpet::avoids(brain::ComfortDrama::light);
    ASSERT_FALSE(avoided.empty());
    Candidate avoidedOne = fight;
    avoidedOne.type = *avoided.begin();
    // This cast leaves Bo out. The filter must drop single casts, not the whole candidate: Bo with
    // Cy goes, and Cy alone stays with its weight of 2.
    avoidedOne.options.push_back({Roles{{"a", f.cy}}, 2});
    const auto kept = SurpriseDirector::withoutComfort(avoidedOne, f.brain);
    ASSERT_TRUE(kept) << "no drama stored reads as light";
    EXPECT_EQ(kept->options, (std::vector{std::pair{Roles{{"a", f.cy}}, 2.0}}));
    f.brain.household.comfortDrama = brain::ComfortDrama::heavy;
    EXPECT_EQ(SurpriseDirector::withoutComfort(avoidedOne, f.brain), avoidedOne);
}

TEST(SurpriseDirector, TheRollSucceedsExactlyBelowTheChaosLevelsChance) {
    for (const auto& [chaos, chance] : {std::pair{brain::ChaosLevel::chill, 1.0 / 120},
                                       std::pair{brain::ChaosLevel::normal, 3.0 / 120},
                                       std::pair{brain::ChaosLevel::unhinged, 8.0 / 120}}) {
        Directors f;
        f.brain.household.chaos = chaos;
        int happened = 0;
        for (int tick = 0; tick < 1200; ++tick) {
            // Returning the generator by value copies it without drawing, so the copy foretells
            // the number the director will see. This relies on the chance being the first draw
            // that roll makes from the "surprise" stream. The copy is taken anew each tick, so
            // further draws for a successful pick don't upset later ticks.
            core::PCG32 copy = f.brain.roll("surprise", [](core::PCG32& g) { return g; });
            const bool expected = copy.unit() < chance;
            const auto surprise = f.director.roll(f.brain, std::nullopt);
            ASSERT_EQ(surprise.has_value(), expected) << "tick " << tick;
            happened += expected ? 1 : 0;
        }
        // At the lowest chance, 1/120, 1200 ticks give about ten surprises, so a run without one
        // would mean the loop had compared nothing but misses.
        EXPECT_GT(happened, 0);

        f.brain.context.available = false;
        const core::PCG32 before = f.brain.roll("surprise", [](core::PCG32& g) { return g; });
        EXPECT_FALSE(f.director.roll(f.brain, std::nullopt));
        EXPECT_EQ(f.brain.roll("surprise", [](core::PCG32& g) { return g; }).next32(), core::PCG32(before).next32())
            << "a roll that may not start draws nothing";
    }
}

TEST(SurpriseDirector, APickCastsItsCandidateAndCountsTheWindowsItJudges) {
    Directors f;
    f.pet(f.bo).traits = {"judge"};
    f.brain.context.windowCount = 14;
    // With every weight but one at 0 the pick has a single possible outcome, so the test needs no
    // particular seed.
    f.editContent([](content::ContentBundle& bundle) {
        for (auto& surprise : bundle.surprises.surprises) surprise.weight = surprise.id == "judging" ? 1 : 0;
    });
    const auto judged = f.director.pick(f.brain, std::nullopt, false);
    ASSERT_TRUE(judged);
    EXPECT_EQ(judged->type, "judging");
    EXPECT_EQ(judged->roles, (Roles{{"a", f.bo}}));
    // Params hold text, so the 14 windows arrive as a string. The 30 checked below is the duration
    // the fixture's catalog gives each surprise.
    EXPECT_EQ(judged->params.at("count"), "14");
    EXPECT_EQ(judged->startedAt, f.brain.now());
    EXPECT_EQ(judged->duration, 30);

    f.editContent([](content::ContentBundle& bundle) {
        for (auto& surprise : bundle.surprises.surprises) surprise.weight = 0;
    });
    EXPECT_FALSE(f.director.pick(f.brain, std::nullopt, false)) << "nothing weighs anything";
    const auto asked = f.director.pick(f.brain, std::nullopt, true);
    ASSERT_TRUE(asked) << "asked for, two free pets may still fight";
    EXPECT_EQ(asked->type, "fight");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
