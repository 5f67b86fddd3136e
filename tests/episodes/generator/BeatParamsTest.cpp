/*
 * Tests the two questions a template raises before it can be told: what fills its placeholders,
 * and whether its conditions hold. The Params tests vary the template, the cast, the household or
 * the situation and read back the map from fillParams. Some also advance a copy of the random
 * stream by hand and compare it with the household's, so one draw more or fewer fails. The
 * Conditions tests mostly keep one five-hour absence and move the household across one limit at a
 * time.
 */
#include "brain/fixtures/ShippedPetTexts.hpp"
#include "episodes/fixtures/StoryFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

using testing::beat;
using Cast = EpisodeGenerator::Cast;

struct Params : ::testing::Test {
    // Must stay the first member: the ids below are initialised by calling add on it, and members
    // are initialised in declaration order.
    testing::StoryFixture f;
    core::Uuid bo = f.add("Bo");
    core::Uuid mo = f.add("Mo");
    core::Uuid cy = f.add("Cy");
    // Cy is left out of the cast on purpose; HouseholdWords puts it in a crew with Mo to reach the
    // crew through role "b".
    Cast cast{{"a", bo}, {"b", mo}};

    TemplateParams fill(const content::BeatTemplate& made, const EpisodeGenerator::Situation& situation) {
        return EpisodeGenerator::fillParams(made, cast, f.brain, situation);
    }
    TemplateParams fill(const content::BeatTemplate& made) { return fill(made, f.away(5)); }
    // dayIndex counts from zero, so 2 is read back as night 3. With no rehearsals given, "act" has
    // nothing to choose from and takes its fallback.
    EpisodeGenerator::Situation during(std::string name, int dayIndex,
                                       std::vector<std::string> rehearsals = {}) {
        auto situation = f.away(5);
        situation.event = EventCalendar::ActiveEvent{
            {.id = "e", .name = std::move(name), .rehearsals = std::move(rehearsals)}, f.clock->now(), dayIndex};
        return situation;
    }
};

TEST_F(Params, DayCountsTheBondAndDrawsNoNumber) {
    content::BeatTemplate made = beat("x");
    // The wording of the title decides where {n} comes from. This one counts the days of the bond
    // from "a" to "b" with both ends included: since day 10, on day 14, is 14 - 10 + 1 = 5.
    made.title = "Beef, Day {n}";
    f.setBeats({}, {"under the desk"});
    f.brain.household.day = 14;
    struct Case {
        std::optional<int> since;
        const char* n;
    };
    // The case without a bond has to come last: it erases the relationship, and nothing puts it
    // back for a later round.
    for (const Case c : {Case{10, "5"}, Case{14, "1"}, Case{13, "2"}, Case{std::nullopt, "1"}}) {
        for (brain::Relationship& r : f.brain.household.relationships)
            if (r.from == bo && r.to == mo) r.since = c.since.value_or(0);
        if (!c.since)
            std::erase_if(f.brain.household.relationships,
                          [&](const brain::Relationship& r) { return r.from == bo && r.to == mo; });
        // Copied before fill so that both start from the same state. A list of one place still
        // costs a draw, while a number taken from the bond costs none.
        core::PCG32 replay = f.episodeStream();
        replay.next32(); // the place
        EXPECT_EQ(fill(made).at("n"), c.n);
        EXPECT_EQ(f.episodeStream(), replay);
    }
}

TEST_F(Params, NightFollowsTheEventOtherwiseARoundNumber) {
    content::BeatTemplate made = beat("x");
    made.title = "Night {n} of the show";
    EXPECT_EQ(fill(made, during("Show", 2)).at("n"), "3");
    // With no event the number is drawn as 5 * (draw % 9 + 1), the formula replayed in the
    // selection test: a remainder of 0 gives 5 and a remainder of 8 gives 45.
    const int n = std::stoi(fill(made).at("n"));
    EXPECT_TRUE(n >= 5 && n <= 45 && n % 5 == 0) << n;
}

TEST_F(Params, EventNameLosesEveryWeekAndActFallsBack) {
    // The word stands in the middle as well as at the end, so removing just a suffix would leave
    // "Snack Week Special" and fail.
    const TemplateParams params = fill(beat("x"), during("Snack Week Special Week", 0));
    EXPECT_EQ(params.at("event"), "Snack Special");
    EXPECT_EQ(params.at("act"), "a routine");
    EXPECT_EQ(brain::testing::ShippedPetTexts("de").shown(params.at("act")), "eine Nummer")
        << "the fallback reads in the pets' language like any rehearsal";
    EXPECT_EQ(fill(beat("x"), during("Show", 0, {"the bow"})).at("act"), "the bow");
}

TEST_F(Params, PlaceWordsAndFallbacks) {
    content::BeatTemplate made = beat("x");
    // A template can bring its own list for "place", which then supplies the value. A key with an
    // empty list is still present in the result, as an empty string, so the placeholder has
    // something to be replaced by.
    made.vars = std::map<std::string, std::vector<std::string>>{{"place", {"on the roof"}}, {"none", {}}};
    const TemplateParams own = fill(made);
    EXPECT_EQ(own.at("place"), "on the roof");
    EXPECT_EQ(own.at("none"), "");

    // With no places at all, the fallback is a fixed phrase and no draw is spent on it, unlike a
    // list of one.
    f.setBeats({}, {});
    core::PCG32 replay = f.episodeStream();
    replay.next32(); // only the number
    EXPECT_EQ(fill(beat("x")).at("place"), "along the bottom of the screen");
    EXPECT_EQ(f.episodeStream(), replay);
}

TEST_F(Params, HouseholdWords) {
    // The fraction is cut off, not rounded: .9 would otherwise turn the last digit into 1.
    f.brain.household.brb = core::Date::fromSeconds(1704710000.9);
    f.brain.household.lastOpp = brain::OppRecord{.opp = content::OppKind::trex, .day = 1};
    f.brain.household.crews = std::vector<brain::Crew>{{f.brain.newID(), "Loafers", {cy, mo}, 1}};
    auto situation = f.away(5);
    situation.stray = content::StrayDefinition{.id = "tom", .name = "Tom"};
    const TemplateParams params = fill(beat("x"), situation);
    EXPECT_EQ(params.at("a"), brain::Memory::petParam(bo));
    EXPECT_EQ(params.at("brbTime"), "t:1704710000");
    EXPECT_EQ(params.at("stray"), "Tom");
    EXPECT_EQ(params.at("crew"), "Loafers"); // the crew of "b", as "a" has none
    EXPECT_EQ(params.at("opp"), "the T. rex");
    // The visitor is named once: its kind would only say the same animal again.
    EXPECT_FALSE(params.contains("oppKind"));
    EXPECT_FALSE(params.contains("event"));

    // A pet cast in a role called "opp" takes that key, although lastOpp still holds the T. rex.
    // The crew disappears too, because Bo belongs to none and Mo is no longer cast.
    cast = {{"opp", bo}};
    const TemplateParams opp = fill(beat("x", {"opp"}));
    EXPECT_EQ(opp.at("opp"), brain::Memory::petParam(bo));
    EXPECT_FALSE(opp.contains("oppKind"));
    EXPECT_FALSE(opp.contains("crew"));
}

// The last visitor is English in the parameters and reads in the pets' language in a beat.
TEST_F(Params, TheLastVisitorReadsInThePetsLanguage) {
    f.brain.household.lastOpp = brain::OppRecord{.opp = content::OppKind::croc, .day = 1};
    const TemplateParams params = fill(beat("x"));
    const brain::testing::ShippedPetTexts italian("it");
    EXPECT_EQ(italian.shown(params.at("opp")), "il coccodrillo");
}

struct Conditions : ::testing::Test {
    testing::StoryFixture f;
    core::Uuid bo = f.add("Bo");
    core::Uuid mo = f.add("Mo");

    bool hold(const content::BeatConditions& c, const EpisodeGenerator::Situation& situation) {
        return EpisodeGenerator::conditionsHold(c, f.brain, situation);
    }
};

TEST_F(Conditions, EachConditionAtItsEdge) {
    const auto away = f.away(5); // ends at 12:00 UTC
    EXPECT_TRUE(EpisodeGenerator::conditionsHold(std::nullopt, f.brain, away));
    EXPECT_TRUE(hold({.brbBeforeAway = false, .night = false}, away));
    // Two pets were added, so 2 is the last value that holds. The hours are inclusive in the same
    // way: exactly 5.0 holds and 5.01 does not.
    EXPECT_TRUE(hold({.minZida = 2}, away));
    EXPECT_FALSE(hold({.minZida = 3}, away));
    EXPECT_TRUE(hold({.minAwayHours = 5.0}, away));
    EXPECT_FALSE(hold({.minAwayHours = 5.01}, away));

    // The window opens exactly one hour before the absence: 3600 seconds earlier counts, 3601 does
    // not. One second after the absence ends is too late.
    f.brain.household.brb = away.awayFrom.adding(-3600);
    EXPECT_TRUE(hold({.brbBeforeAway = true}, away));
    f.brain.household.brb = away.awayFrom.adding(-3601);
    EXPECT_FALSE(hold({.brbBeforeAway = true}, away));
    f.brain.household.brb = away.awayTo.adding(1);
    EXPECT_FALSE(hold({.brbBeforeAway = true}, away));

    EXPECT_FALSE(hold({.night = true}, away));
    EXPECT_TRUE(hold({.night = true}, f.away(12)));
    // The end lies an hour before the start here, 06:00 against 07:00 UTC, and night still holds,
    // so the check must not rely on the two being in order.
    EXPECT_TRUE(hold({.night = true}, {away.awayFrom, away.awayFrom.adding(-3600), std::nullopt, std::nullopt}));

    EXPECT_FALSE(hold({.eventWeek = true}, away));
    // The index alone settles this: 5 still counts as the event's week and 6 no longer does.
    for (const auto& [dayIndex, holds] : {std::pair{5, true}, std::pair{6, false}}) {
        auto during = away;
        during.event = EventCalendar::ActiveEvent{{.id = "e"}, away.awayFrom, dayIndex};
        EXPECT_EQ(hold({.eventWeek = true}, during), holds) << dayIndex;
    }
    EXPECT_FALSE(hold({.strayDay = true}, away));

    // A visitor from the day before is recent; one more day back, set below, is not.
    f.brain.household.lastOpp =
        brain::OppRecord{.opp = content::OppKind::lion, .day = f.brain.household.day - 1};
    EXPECT_TRUE(hold({.oppRecent = true}, away));
    f.brain.household.lastOpp->day -= 1;
    EXPECT_FALSE(hold({.oppRecent = true}, away));

    EXPECT_FALSE(hold({.crew = true}, away));
    f.brain.household.crews = std::vector<brain::Crew>{{f.brain.newID(), "Duo", {bo, mo}, 1}};
    EXPECT_TRUE(hold({.crew = true}, away));
    // The crew record is unchanged, but with one of its two pets in the box it no longer meets the
    // condition.
    f.pet(mo).status = brain::petstatus::InBox{away.awayFrom, away.awayTo};
    EXPECT_FALSE(hold({.crew = true}, away));
}

TEST_F(Conditions, BeefAndGrudgesAgainstTheUser) {
    const auto away = f.away(5);
    EXPECT_FALSE(hold({.anyBeef = true}, away));
    EXPECT_FALSE(hold({.pendingIssue = true}, away));
    EXPECT_FALSE(EpisodeGenerator::hasPendingDrama(f.brain));

    f.setAffinity(bo, mo, -90);
    f.setAffinity(mo, bo, -90);
    EXPECT_TRUE(hold({.anyBeef = true}, away));
    EXPECT_TRUE(EpisodeGenerator::hasPendingDrama(f.brain));

    // Both directions go back to zero so that the beef is gone and the memory below is the sole
    // reason for the drama found at the end.
    f.setAffinity(bo, mo, 0);
    f.setAffinity(mo, bo, 0);
    f.brain.remember(mo, brain::MemoryKind::sideTaken, {bo}, "You sided with {a}.", {}, std::nullopt, true);
    EXPECT_TRUE(hold({.pendingIssue = true}, away));
    EXPECT_TRUE(EpisodeGenerator::hasPendingDrama(f.brain));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
