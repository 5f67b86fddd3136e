/*
 * Drives the household engine from outside, through steps, user inputs and returns after an
 * absence, and checks the events it gives back and the household it leaves behind. Most tests set
 * up content and pets in a story fixture, build an engine from the fixture's brain, then move the
 * shared clock and call the engine again. After that point the household has to be read from
 * engine.brain, while the fixture's clock still governs the engine's time. The tests cover owed
 * and replayed episodes, repeatable runs, new households, forced surprises, event reminders and a
 * stray's visit from arrival to adoption.
 */
#include "episodes/engine/HouseholdEngine.hpp"

#include "brain/household/Household.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/fixtures/EventCount.hpp"
#include "episodes/fixtures/StoryFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

// Writes the low 16 bits of the number into the last two bytes, high byte first: 0xABC becomes
// 0x0A and 0xBC. Ids stay distinct for numbers up to 65535.
core::Uuid counted(int n) {
    std::array<std::uint8_t, 16> bytes{};
    bytes[14] = static_cast<std::uint8_t>(n >> 8);
    bytes[15] = static_cast<std::uint8_t>(n);
    return core::Uuid(bytes);
}

// The counter lives inside the returned function and starts at 1, so every new source hands out
// the same ids in the same order. SameInputsSameHousehold depends on this, as random ids would
// differ between its runs.
brain::Brain::IdSource countingIDs() {
    return [n = 0]() mutable { return counted(++n); };
}

using fixtures::countOf;

// The pets 'Bo' and 'Mo' out on the desktop, and one plain beat for every absence.
struct Returns : ::testing::Test {
    testing::StoryFixture f;

    // The beat needs only role a, so a single pet is enough to tell it.
    Returns() {
        f.setBeats({testing::beat("plain", {"a"})});
        f.add("Bo");
        f.add("Mo");
    }
};

// An absence of two hours always earns an episode; a half-hour one only across the 04:00 day start.
TEST_F(Returns, EpisodeOwedOnlyForLongEnoughAbsences) {
    struct Case {
        const char* name;
        int returnHour;
        int returnMinute;
        double awaySeconds;
        bool owed;
    };
    // The pairs sit one second apart on either side of each limit. Back at 04:10 after 1800
    // seconds, the user left at 03:40, so 04:00 falls within the absence; the same half hour
    // before 15:00 crosses no day start.
    const Case cases[] = {
        {"two hours within a day", 15, 0, 7200, true},
        {"a second short of two hours", 15, 0, 7199, false},
        {"half an hour across 04:00", 4, 10, 1800, true},
        {"a second short of half an hour across 04:00", 4, 10, 1799, false},
        {"half an hour within a day", 15, 0, 1800, false},
        {"back from the future", 15, 0, -600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::StoryFixture story;
        story.setBeats({testing::beat("plain", {"a"})});
        story.add("Bo");
        const core::Calendar cal = story.clock->calendar();
        // The household is stepped a day earlier and again at the moment of return. The pet day
        // has then already begun, so a return that owes nothing has nothing to catch up either.
        story.clock->set(*cal.date(2024, 1, 9, c.returnHour, c.returnMinute));
        HouseholdEngine engine(story.brain, std::nullopt);
        engine.tick();
        story.clock->set(*cal.date(2024, 1, 10, c.returnHour, c.returnMinute));
        engine.tick();
        const brain::Household before = engine.brain.household;

        // An away time of -600 puts the start of the absence ten minutes after now.
        const auto back = engine.userReturned(story.clock->now().adding(-c.awaySeconds));
        EXPECT_EQ(back.episode.has_value(), c.owed);
        EXPECT_EQ(engine.lastEpisode().has_value(), c.owed);
        if (!c.owed) {
            EXPECT_TRUE(back.events.empty());
            // A return that owes no episode must not touch the household at all, so the whole of
            // it is compared.
            EXPECT_EQ(engine.brain.household, before);
        }
    }
}

// The catch-up's own events come back beside the episode, and the new pet day is started as a step
// would start it; the next step then has no day change left to report.
// An absence said to start before the household was made starts with it: a household made half an
// hour ago owes no episode, one made three hours ago tells of those three hours only.
TEST_F(Returns, AnAbsenceCountsOnlyFromWhenTheHouseholdWasMade) {
    const core::Date longAgo = core::Date::fromSeconds(0);
    for (const double age : {1800.0, 3 * 3600.0}) {
        SCOPED_TRACE(age);
        HouseholdEngine engine(f.brain, std::nullopt);
        // The creation time is set on the engine's own household, the one userReturned reads.
        engine.brain.household.created = f.clock->now().adding(-age);
        const auto back = engine.userReturned(longAgo);
        // From longAgo the absence would span decades. Cut to the household's age it is 1800
        // seconds, which does not exceed episodeAway, or 10800 seconds, which does.
        ASSERT_EQ(back.episode.has_value(), age > HouseholdEngine::episodeAway);
        if (back.episode) { EXPECT_EQ(back.episode->awayFrom, engine.brain.household.created); }
    }
}

TEST_F(Returns, HandsBackTheCatchUpAndStartsTheDay) {
    HouseholdEngine engine(f.brain, std::nullopt);
    engine.tick();
    const int day = engine.brain.household.day;
    const core::Date left = f.clock->now();
    // The clock starts at noon, so twenty hours later it is 08:00 and one 04:00 day start has
    // passed.
    f.advance(20 * 3600);

    // Without strays or events here, a step at the same moment reports exactly the catch-up.
    HouseholdEngine stepped = engine;
    // The step runs on a copy taken before the return, so the engine under test still has its
    // whole catch-up ahead of it.
    const EngineEvents step = stepped.tick();
    ASSERT_FALSE(step.empty());

    const auto back = engine.userReturned(left);
    ASSERT_TRUE(back.episode);
    EXPECT_EQ(engine.brain.household.day, day + 1);
    EXPECT_EQ(back.events, step);
    EXPECT_TRUE(engine.tick().empty());
    // Once an episode has been told, a replay returns that very one, with its id and times.
    EXPECT_EQ(engine.replayEpisode(), back.episode);
}

TEST_F(Returns, ReplayWithoutAnEpisodeGivesTheSample) {
    const HouseholdEngine engine(f.brain, std::nullopt);
    auto replayed = engine.replayEpisode();
    const auto sample = EpisodeGenerator::sample(f.brain);
    ASSERT_TRUE(replayed && sample);
    // Each sample is told under a new id and stamped when it is made.
    EXPECT_EQ(replayed->titleTemplate, sample->titleTemplate);
    // Reduces an episode to the text and parameters of its beats, the part that two samples of the
    // same brain share.
    const auto told = [](const Episode& episode) {
        std::vector<std::pair<std::string, std::map<std::string, std::string>>> beats;
        for (const EpisodeBeat& beat : episode.beats)
            beats.emplace_back(beat.templateText, beat.params);
        return beats;
    };
    EXPECT_EQ(told(*replayed), told(*sample));
}

// The same household, clock and inputs make the same events, episode and stored household.
TEST(EngineDeterminism, SameInputsSameHousehold) {
    // Builds the fixture, engine and id source anew on each call, so nothing carries over from the
    // first run to the second.
    const auto run = [] {
        testing::StoryFixture f;
        f.useBundledContent();
        HouseholdEngine engine = HouseholdEngine::newHousehold(
            counted(0xABC), f.brain.content, f.clock, {"tabs", "void", "barnaby"}, {}, countingIDs());
        EngineEvents events = engine.tick();
        // Appends in call order; the comparison covers the order of events as well as their
        // content.
        const auto more = [&](EngineEvents next) { events.insert(events.end(), next.begin(), next.end()); };
        for (int i = 0; i < 8; ++i)
            more(engine.socialTick());
        more(engine.handle(input::ClaimCheckIn{}));
        const core::Date left = f.clock->now();
        // Thirty hours are well past the two that earn an episode, so the return adds a story to
        // the comparison.
        f.advance(30 * 3600);
        auto back = engine.userReturned(left);
        more(std::move(back.events));
        more(engine.tick());
        std::string told;
        // Each event becomes one line of text, so a difference in any encoded payload shows up
        // when the runs are compared.
        for (const EngineEvent& event : events)
            told += *core::encodeText(event) + "\n";
        return std::tuple{told, *brain::encodeHousehold(engine.brain.household),
                          back.episode ? *core::encodeText(*back.episode) : std::string()};
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    // Two runs without an episode would also be equal, so this makes sure that one was really
    // told.
    EXPECT_FALSE(std::get<2>(first).empty());
}

struct NewHousehold : ::testing::Test {
    testing::StoryFixture f;
    // The tests take their template ids from the bundled catalog, so it has to be loaded before
    // make is called.
    NewHousehold() { f.useBundledContent(); }

    HouseholdEngine make(const std::vector<std::string>& templates,
                         const std::map<std::string, std::string>& names) {
        return HouseholdEngine::newHousehold(counted(1), f.brain.content, f.clock, templates, names,
                                             countingIDs());
    }
};

TEST_F(NewHousehold, NamesAreCutToFifteenCharactersAndUnknownTemplatesLeftOut) {
    const auto& catalog = f.brain.content->zida.zida;
    ASSERT_GE(catalog.size(), 3u);
    const std::string first = catalog[0].id, second = catalog[1].id, third = catalog[2].id;
    // The unknown id sits in the middle to show that it is skipped without leaving a gap: the
    // third template ends at index 2. "Sir Fluffington" is exactly 3 + 1 + 11 = 15 characters. In
    // the last name the flag counts once, so the fifteenth character is the r of Mer and only the
    // s is cut.
    const HouseholdEngine engine =
        make({first, "no-such-pet", second, third},
             {{first, "Sir Fluffington the Third"}, {second, ""}, {third, "Zoë 🇫🇷 de la Mers"}});
    const auto& zida = engine.brain.household.zida;
    ASSERT_EQ(zida.size(), 3u);
    EXPECT_EQ(zida[0].name, "Sir Fluffington");
    // An empty name counts as no name, and the pet keeps the one from the catalog.
    EXPECT_EQ(zida[1].name, catalog[1].name);
    // The flag is one character.
    EXPECT_EQ(zida[2].name, "Zoë 🇫🇷 de la Mer");
    // All starting pets are out from the beginning.
    EXPECT_EQ(engine.brain.household.outZida().size(), 3u);
}

// A household of more than ten would not load again: the rest are left out.
TEST_F(NewHousehold, TakesAtMostTenStartingPets) {
    // The index wraps round the catalog, so fourteen templates are asked for however few it holds.
    const auto& catalog = f.brain.content->zida.zida;
    std::vector<std::string> templates;
    for (int i = 0; i < 14; ++i)
        templates.push_back(catalog[static_cast<std::size_t>(i) % catalog.size()].id);
    const HouseholdEngine engine = make(templates, {});
    EXPECT_EQ(engine.brain.household.zida.size(), HouseholdEngine::maxStartingPets);
}

struct Engine : ::testing::Test {
    testing::StoryFixture f;
    // Every definition gets a tag built from its id, so a test can tell that the tag was taken
    // from the content.
    Engine() {
        f.editContent([](content::ContentBundle& bundle) {
            for (const char* id : {"zoomies", "prank", "crush", "fight", "rareSpawn", "judging", "rehearsal"})
                bundle.surprises.surprises.push_back(content::SurpriseDefinition{
                    .id = id, .name = id, .tag = std::string("TAG_") + id, .duration = 40});
        });
    }
};

TEST_F(Engine, ForcedSurprisesCastTheOutPetsAndFillTheirDefaults) {
    const core::Uuid bo = f.add("Bo");
    HouseholdEngine engine(f.brain, std::nullopt);
    // The number of open windows is what the judging surprise reports further down.
    engine.brain.context.windowCount = 6;

    // An unknown id gives no events.
    EXPECT_TRUE(engine.forcedSurprise("no-such-surprise", {}).empty());
    ASSERT_FALSE(engine.forcedSurprise("rareSpawn", {}).empty());
    ASSERT_TRUE(engine.lastSurprise());
    EXPECT_EQ(engine.lastSurprise()->rareCoat, "cat.golden");
    // No roles were passed in, so the engine casts the only pet that is out as a.
    EXPECT_EQ(engine.lastSurprise()->roles, (brain::Brain::Roles{{"a", bo}}));
    EXPECT_EQ(engine.lastSurprise()->tag, "TAG_rareSpawn");

    // While it runs nothing else starts, and the last surprise stays.
    const auto running = engine.lastSurprise();
    EXPECT_TRUE(engine.forcedSurprise("judging", {}).empty());
    EXPECT_TRUE(engine.surpriseMe().empty());
    EXPECT_EQ(engine.lastSurprise(), running);

    // Clearing the list stands in for the surprise running out; without it the next forced one
    // would return nothing, as just shown.
    engine.brain.activeSurprises.clear();
    ASSERT_FALSE(engine.forcedSurprise("judging", {}).empty());
    EXPECT_EQ(engine.lastSurprise()->params.at("count"), "6");
    engine.brain.activeSurprises.clear();
    // The reported count has a floor of three: 6 windows give "6", but 2 give "3".
    engine.brain.context.windowCount = 2;
    ASSERT_FALSE(engine.forcedSurprise("judging", {}).empty());
    EXPECT_EQ(engine.lastSurprise()->params.at("count"), "3");
    engine.brain.activeSurprises.clear();
    ASSERT_FALSE(engine.forcedSurprise("rehearsal", {}).empty());
    // No act was passed in, so this is the default the engine fills in.
    EXPECT_EQ(engine.lastSurprise()->params.at("act"), "juggling");
}

TEST_F(Engine, ShowNightReminderNeedsARunningEvent) {
    f.add("Bo");
    // The catalog holds this one event, so the rest of the calendar block has none running.
    f.editContent([](content::ContentBundle& bundle) {
        bundle.events.events = {content::EventDefinition{"a",
                                                         "Alpha Week",
                                                         {"Saturday", "Show", "Pick"},
                                                         {"x", "x", "x", "x", "x", "Show", "x", "x"},
                                                         {}}};
    });
    HouseholdEngine engine(f.brain, std::nullopt);
    const core::Calendar cal = f.clock->calendar();
    // Day index 10 of the block: between two events.
    f.clock->set(*cal.date(2026, 10, 21, 12));
    EXPECT_TRUE(engine.handle(input::RemindShowNight{true}).empty());
    // The refused reminder must not leave an empty progress entry behind either.
    EXPECT_TRUE(engine.brain.household.events.empty());

    // Day index 2 of the block, eight days before the date above and within the eight days of the
    // event.
    f.clock->set(*cal.date(2026, 10, 13, 12));
    engine.brain.household.day = 50;
    engine.handle(input::RemindShowNight{true});
    ASSERT_TRUE(engine.brain.household.events.contains("a"));
    EXPECT_TRUE(engine.brain.household.events.at("a").remindShowNight);
    // The reminder creates the progress entry, and its startDay is the household's day at that
    // moment, 50, although the calendar is already on the event's third day.
    EXPECT_EQ(engine.brain.household.events.at("a").startDay, 50);
}

// A stray from its planned arrival to a new pet: arrives, is fed three times, asks to move in and
// joins the household.
TEST(StrayVisit, FromArrivalToANewPet) {
    testing::StoryFixture f;
    f.editContent([](content::ContentBundle& bundle) {
        bundle.strays.strays = {content::StrayDefinition{.id = "tom",
                                                         .name = "Tom",
                                                         .kind = "cat",
                                                         .fur = "#806040",
                                                         .traits = {"calm"},
                                                         .line = "hi",
                                                         .pronoun = "he",
                                                         .likes = {},
                                                         .dislikes = {}}};
    });
    f.add("Bo");
    HouseholdEngine engine(f.brain, std::nullopt);
    // Days pass until one plans a stray that stays long enough to be taken in.
    bool joined = false;
    // Whether a day brings a stray, and for how long, is up to the engine's plan. The loop tries
    // up to sixty days and stops at the first adoption.
    for (int day = 0; day < 60 && !joined; ++day) {
        // Counted from the fixed start and not from the present time, because the previous round
        // may have moved the clock on to an arrival.
        f.clock->set(*f.clock->calendar().addingDays(brain::testing::BrainFixture::start, day + 1));
        f.clock->set(f.clock->now().adding(-7 * 3600)); // 05:00, before any arrival
        engine.tick();
        const auto& visit = engine.brain.household.stray;
        // The visit may be missing or left over from an earlier day; only one planned for the
        // current day is followed.
        if (!visit || visit->day != engine.brain.household.day) continue;
        // The clock is set exactly to the planned time, which already counts as arrived.
        f.clock->set(visit->arrivesAt);
        const EngineEvents arrived = engine.tick();
        ASSERT_EQ(countOf<event::StrayArrived>(arrived), 1u);
        EngineEvents fed;
        for (int i = 0; i < 3; ++i) {
            const EngineEvents once = engine.handle(input::FeedStray{});
            fed.insert(fed.end(), once.begin(), once.end());
        }
        EXPECT_EQ(countOf<event::StrayFed>(fed), 3u);
        // All three feedings are accepted even from a stray that does not ask to stay; then the
        // search goes on with the next day.
        if (countOf<event::StrayAsksToMoveIn>(fed) == 0) continue;
        const EngineEvents accepted = engine.handle(input::AcceptStray{});
        ASSERT_EQ(countOf<event::StrayJoined>(accepted), 1u);
        const core::Uuid pet =
            std::ranges::find_if(accepted, [](const EngineEvent& e) { return e.is<event::StrayJoined>(); })
                ->as<event::StrayJoined>()
                ->pet;
        // Has to stop the test on failure, since the next line follows the pointer.
        ASSERT_NE(engine.brain.household.pet(pet), nullptr);
        EXPECT_TRUE(engine.brain.household.pet(pet)->isStray);
        joined = true;
    }
    // The checks inside the loop are skipped when no stray qualifies, so without this the test
    // could pass having adopted none.
    EXPECT_TRUE(joined);
}

// The id doubles as the name, and the remaining fields are the same for every stray, so tests tell
// them apart by id alone.
content::StrayDefinition stray(std::string id) {
    return content::StrayDefinition{.id = id,
                                    .name = id,
                                    .kind = "cat",
                                    .fur = "#806040",
                                    .traits = {},
                                    .line = "hi",
                                    .pronoun = "they",
                                    .likes = {},
                                    .dislikes = {}};
}

// A stray planted on demand has arrived already; an id the catalog lacks plants the first candidate.
TEST(ScenesOnDemand, StrayNowPlantsAnArrivedVisit) {
    testing::StoryFixture f;
    f.editContent([](content::ContentBundle& bundle) {
        bundle.strays.strays = {stray("tom"), stray("ash")};
    });
    f.add("Bo");
    HouseholdEngine engine(f.brain, std::nullopt);

    // Planting reports the arrival at once, with no step in between.
    EngineEvents events = engine.debugStrayNow("ash");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].as<event::StrayArrived>()->stray.id, "ash");
    events = engine.debugStrayNow("no-such-stray");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].as<event::StrayArrived>()->stray.id, "tom");
    // The second call has replaced the visit of ash. The new one is dated to the current pet day
    // and to this very moment.
    EXPECT_EQ(engine.brain.household.stray,
              (brain::StrayVisit{"tom", engine.brain.household.day, f.clock->now(), true, 0, false, false}));

    // Fed as a regular visit would be.
    EXPECT_EQ(countOf<event::StrayFed>(engine.handle(input::FeedStray{})), 1u);
}

TEST(ScenesOnDemand, EpisodeNowTellsTheLastHoursAndKeepsTheEpisode) {
    testing::StoryFixture f;
    f.setBeats({testing::beat("plain", {"a"})});
    f.add("Bo");
    // A day old, so the two hours asked for lie wholly within the household's life and are not cut
    // short.
    f.brain.household.created = f.clock->now().adding(-86400);
    HouseholdEngine engine(f.brain, std::nullopt);
    const auto episode = engine.episodeNow(2);
    ASSERT_TRUE(episode);
    EXPECT_EQ(episode->awayTo, f.clock->now());
    // The argument is in hours: 2 * 3600 = 7200 seconds before now.
    EXPECT_EQ(episode->awayFrom, f.clock->now().adding(-7200));
    // The story told on demand becomes the last episode, just as one from a return does.
    EXPECT_EQ(engine.lastEpisode(), episode);
}

// A household made five minutes ago has no two hours to tell: its first story starts at its making,
// and none of its beats comes before it or after now.
TEST(ScenesOnDemand, EpisodeNowTellsNothingOfTheTimeBeforeTheHouseholdWasMade) {
    testing::StoryFixture f;
    // Three beats give the engine several times to place within a span of only 300 seconds.
    f.setBeats({testing::beat("plain", {"a"}), testing::beat("second", {"a"}), testing::beat("third", {"a"})});
    f.add("Bo");
    f.brain.household.created = f.clock->now().adding(-300);
    HouseholdEngine engine(f.brain, std::nullopt);
    // Five minutes would owe no episode through userReturned, but on demand one is told all the
    // same.
    const auto episode = engine.episodeNow(2);
    ASSERT_TRUE(episode);
    EXPECT_EQ(episode->awayFrom, f.brain.household.created);
    // The loop below would pass without checking anything if there were no beats.
    ASSERT_FALSE(episode->beats.empty());
    for (const EpisodeBeat& beat : episode->beats) {
        // Both ends are allowed: a beat may fall exactly on the making of the household or on the
        // present moment.
        EXPECT_GE(beat.at, f.brain.household.created) << beat.templateID;
        EXPECT_LE(beat.at, f.clock->now()) << beat.templateID;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
