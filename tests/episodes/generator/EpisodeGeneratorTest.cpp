/*
 * Follows generate from an absence to a finished episode: how many beats it gets, when they
 * happen, where title and teaser come from, and what stays behind in the household. A test may
 * call generate several times on the same household. The recent lines, the teaser hint, the
 * summaries and the energy left by one call then feed the next, so the order of calls and the
 * resets between them matter.
 */
#include "episodes/fixtures/StoryFixture.hpp"

#include "brain/household/Household.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

using testing::beat;

struct Generator : ::testing::Test {
    testing::StoryFixture f;
    core::Uuid bo = f.add("Bo");
    core::Uuid mo = f.add("Mo");

    // Eight plain one-role templates, enough for the longest episode.
    void plainBeats() {
        std::vector<content::BeatTemplate> beats;
        for (int i = 0; i < 8; ++i) beats.push_back(beat("plain." + std::to_string(i), {"a"}));
        f.setBeats(beats);
    }
    // The absence ends at the fixture's clock, which generate does not move, so repeated calls in
    // one test share the same end and differ in their start.
    std::optional<Episode> generate(double seconds) {
        const core::Date now = f.clock->now();
        return EpisodeGenerator::generate(f.brain, now.adding(-seconds), now, std::nullopt, std::nullopt);
    }
};

TEST_F(Generator, BeatCountByHoursAway) {
    struct Case {
        double hours;
        int beats;
    };
    // The count steps up at exactly 4, 8 and 12 hours and then stays at 5: a minute short of four
    // hours still gives 2. NAN is pinned to the same 5 as the longest absences.
    const Case cases[] = {{0, 2},  {3 + 59 / 60.0, 2}, {4, 3}, {7.99, 3}, {8, 4},
                          {12, 5}, {30, 5},             {NAN, 5}};
    for (const Case& c : cases) EXPECT_EQ(EpisodeGenerator::beatCount(c.hours), c.beats) << c.hours;

    plainBeats();
    // Five of the cases also run through generate, which shows that the household can really fill
    // the count. Templates told in an earlier round weigh less but can still be picked.
    for (const Case& c : {cases[1], cases[2], cases[4], cases[5], cases[6]}) {
        const std::optional<Episode> episode = generate(c.hours * 3600);
        ASSERT_TRUE(episode) << c.hours;
        EXPECT_EQ(episode->beats.size(), static_cast<std::size_t>(c.beats)) << c.hours;
    }
}

TEST_F(Generator, BeatTimesSitOnFiveMinuteMarksInOrder) {
    plainBeats();
    for (const double seconds : {300.0, 5 * 3600.0 + 17, 30 * 3600.0}) {
        const std::optional<Episode> episode = generate(seconds);
        ASSERT_TRUE(episode);
        // A very short absence is treated as ten minutes long, so beats may fall after its end.
        const double stretch = std::max(600.0, seconds);
        double previous = -INFINITY;
        for (const EpisodeBeat& told : episode->beats) {
            const double at = told.at.secondsSince1970;
            // Whole multiples of 300 are exact in a double at this size, so the remainder can be
            // compared with zero directly.
            EXPECT_EQ(std::fmod(at, 300), 0) << at;
            EXPECT_GE(at, previous);
            // Beats are spread between 5% and 95% of the stretch, and moving one to the nearest
            // mark shifts it by at most 150 seconds. For 300 seconds away the stretch is 600, so
            // the limits are 30 - 150 = -120 and 570 + 150 = 720: a beat may even sit just before
            // the departure.
            EXPECT_GE(told.at.since(episode->awayFrom), 0.05 * stretch - 150);
            EXPECT_LE(told.at.since(episode->awayFrom), 0.95 * stretch + 150);
            previous = at;
        }
    }
}

TEST_F(Generator, TitleTeaserAndTheirParams) {
    content::BeatTemplate loud = beat("loud", {"a"});
    loud.drama = 3;
    loud.title = "The Loud Day of {a}";
    content::BeatTemplate teaser = beat("teaser", {"a"});
    teaser.nextTime = "Will {a} sleep?";
    content::BeatTemplate quiet = beat("quiet", {"a"});
    quiet.drama = 3;
    quiet.title = "Quiet";
    f.setBeats({loud, teaser, quiet});

    const std::optional<Episode> episode = generate(5 * 3600);
    ASSERT_TRUE(episode);
    // Three beats from three templates, with none told twice, mean that each id is present. The
    // lookups below rely on it, as they dereference what find returns.
    ASSERT_EQ(episode->beats.size(), 3u);
    const auto at = [&](const std::string& id) {
        return std::ranges::find(episode->beats, id, &EpisodeBeat::templateID);
    };
    // Equal drama: the earlier of the two gives the title.
    const auto titled = std::min(at("loud"), at("quiet"));
    EXPECT_EQ(episode->titleTemplate, titled->templateID == "loud" ? "The Loud Day of {a}" : "Quiet");
    EXPECT_EQ(episode->titleParams, titled->params);
    EXPECT_EQ(episode->nextTime, "Will {a} sleep?");
    EXPECT_EQ(episode->nextTimeParams, at("teaser")->params);
    // The selection reads this hint for the next episode and favours the pet it names. An episode
    // without a teaser has to clear it, as the second half of this test checks, or the old pet
    // would stay favoured.
    EXPECT_EQ(f.brain.household.nextTimeHint, at("teaser")->actors.front().text());
    EXPECT_FALSE(episode->cliffhangerPet);

    // One hour asks for two beats and there is one template to tell, without a title or a teaser.
    // An episode still comes out, with the standard title.
    f.setBeats({beat("plain", {"a"})});
    const std::optional<Episode> plain = generate(3600);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->titleTemplate, "Another Day in the Household");
    EXPECT_FALSE(plain->nextTime);
    EXPECT_TRUE(plain->nextTimeParams.empty());
    EXPECT_FALSE(f.brain.household.nextTimeHint);
}

TEST_F(Generator, NumbersSummarisesAndRemembersTheEpisode) {
    plainBeats();
    f.pet(mo).name = "{b}"; // a name is never read as a placeholder
    // A weight of 1000 against eight templates of weight 1 makes this one all but certain to be
    // told, and its drama of 2 beats the default of 1, so it gives the title.
    content::BeatTemplate named = beat("named", {"a", "b"}, 1000);
    named.title = "{A} and {b}";
    named.drama = 2;
    std::vector<content::BeatTemplate> beats = f.brain.content->beats.beats;
    beats.push_back(named);
    f.setBeats(beats);

    const std::optional<Episode> first = generate(3600);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->number, 1);
    // The next number is the highest one so far plus one: after 1, 2 and 7 comes 8, where counting
    // the summaries would give 4.
    for (const int n : {2, 7}) f.brain.household.episodes.push_back({f.brain.newID(), n, 1, "old", f.clock->now()});

    // Replacing the list also forgets the beats of the first episode; otherwise "named" would
    // count as recent and lose most of its weight.
    f.brain.household.recentLines = {"greeting.one"};
    for (int i = 0; i < 10; ++i) f.brain.household.recentLines.push_back("beat:old." + std::to_string(i));
    f.brain.household.recentLines.push_back("greeting.two");
    const std::optional<Episode> next = generate(8 * 3600);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->number, 8);
    EXPECT_EQ(next->day, f.brain.household.day);
    EXPECT_EQ(next->created, f.clock->now());
    EXPECT_FALSE(next->isSample);
    ASSERT_EQ(next->beats.size(), 4u);

    const brain::EpisodeSummary& summary = f.brain.household.episodes.back();
    EXPECT_EQ(summary.id, next->id);
    EXPECT_EQ(summary.number, 8);
    ASSERT_EQ(next->titleTemplate, "{A} and {b}");
    // Either pet can play "a", hence two accepted titles; {A} finds the value stored under "a".
    // Filling the result a second time would replace the pet name {b} with another name.
    EXPECT_TRUE(summary.title == "Bo and {b}" || summary.title == "{b} and Bo") << summary.title;

    // Twelve beat entries are kept: ten old ones and four new ones make fourteen, so the two
    // oldest go. Greetings are not counted and keep their places.
    std::vector<std::string> expected{"greeting.one"};
    for (int i = 2; i < 10; ++i) expected.push_back("beat:old." + std::to_string(i));
    expected.push_back("greeting.two");
    for (const EpisodeBeat& told : next->beats) expected.push_back("beat:" + told.templateID);
    EXPECT_EQ(f.brain.household.recentLines, expected);
}

TEST_F(Generator, CastListsEveryPetAndEnergyRecoversForThoseAtHome) {
    plainBeats();
    const core::Uuid cy = f.add("Cy");
    f.pet(bo).energy = 10;
    f.pet(mo).energy = 90;
    f.pet(cy).energy = 10;
    f.pet(cy).status = brain::petstatus::Visiting{"friend", f.clock->now()};
    // Recovery stops counting at 16 hours, so the last four bring nothing: without that limit Bo
    // would reach 90. Mo would pass 100 and is capped there, while Cy, who is visiting, gains
    // nothing but is still listed in the cast.
    const std::optional<Episode> episode = generate(20 * 3600);
    ASSERT_TRUE(episode);
    EXPECT_EQ(f.pet(bo).energy, 74); // 16 hours: 32 half hours, 2 each
    EXPECT_EQ(f.pet(mo).energy, 100);
    EXPECT_EQ(f.pet(cy).energy, 10);
    EXPECT_EQ(episode->cast, EpisodeCast::of(f.brain.household.zida));
}

TEST_F(Generator, NothingWhenEveryPetIsAwayOrNoBeatFits) {
    plainBeats();
    for (const core::Uuid& id : {bo, mo}) f.pet(id).status = brain::petstatus::InBox{f.clock->now(), f.clock->now()};
    // The whole household is compared, so giving up this early must not even restore energy.
    const brain::Household before = f.brain.household;
    EXPECT_FALSE(generate(5 * 3600));
    EXPECT_EQ(f.brain.household, before);

    // With Bo no longer in the box the call gets further: energy recovers, 5 hours being 10 half
    // hours of 2 each, so 0 becomes 20. Only then does it turn out that one pet cannot fill three
    // roles.
    f.pet(bo).status = brain::petstatus::Out{};
    f.setBeats({beat("crowd", {"a", "b", "c"})});
    f.pet(bo).energy = 0;
    EXPECT_FALSE(generate(5 * 3600));
    EXPECT_EQ(f.pet(bo).energy, 20);
    EXPECT_TRUE(f.brain.household.episodes.empty());
}

TEST_F(Generator, ACliffhangerTakesTheLastPlaceWhenTheCoinSaysSo) {
    plainBeats();
    content::BeatTemplate cliff = beat("cliff", {"a"});
    cliff.cliffhanger = true;
    std::vector<content::BeatTemplate> beats = f.brain.content->beats.beats;
    beats.push_back(cliff);
    f.setBeats(beats);
    // Gives the household a pending drama; the coin for a cliffhanger is thrown for such a
    // household.
    f.brain.remember(mo, brain::MemoryKind::sideTaken, {bo}, "You sided with {a}.", {}, std::nullopt, true);

    bool sawCliffhanger = false;
    bool sawNone = false;
    for (int day = 1; day <= 12; ++day) {
        f.brain.household.day = day;
        // The coin is the first draw of the episode. Each day has its own stream, and this reads
        // from a copy, so generate throws the same coin again.
        const bool coin = f.episodeStream().unit() < 0.5;
        const std::optional<Episode> episode = generate(5 * 3600);
        ASSERT_TRUE(episode);
        // Three beats whatever the coin says: a cliffhanger replaces the last regular beat and is
        // not added to them.
        ASSERT_EQ(episode->beats.size(), 3u);
        EXPECT_EQ(episode->beats.back().isCliffhanger, coin);
        EXPECT_EQ(episode->beats.back().templateID == "cliff", coin);
        EXPECT_EQ(episode->cliffhangerPet, coin ? std::optional{episode->beats.back().actors[0]} : std::nullopt);
        (coin ? sawCliffhanger : sawNone) = true;
    }
    EXPECT_TRUE(sawCliffhanger && sawNone);

    // Without asking the user, no coin is thrown and every beat is a regular one.
    f.brain.household.zidaAskUser = false;
    // A day the loop has not used, so the stream starts fresh.
    f.brain.household.day = 13;
    f.brain.household.recentLines.clear(); // equal weights
    core::PCG32 replay = f.episodeStream();
    const std::optional<Episode> episode = generate(5 * 3600);
    ASSERT_TRUE(episode);
    EXPECT_EQ(std::ranges::count_if(episode->beats, &EpisodeBeat::isCliffhanger), 0);
    ASSERT_EQ(episode->beats.size(), 3u);
    // Replay the first pick: one cast draw per plain template, then the weighted draw.
    for (int i = 0; i < 8; ++i) replay.next32();
    // Eight templates of weight 1 make the scaled draw the index itself: 0.4 × 8 = 3.2 picks
    // plain.3. The cliffhanger is of the wrong kind here and costs no cast draw.
    const int first = static_cast<int>(replay.unit() * 8);
    EXPECT_EQ(episode->beats.front().templateID, "plain." + std::to_string(first));
}

TEST_F(Generator, ACliffhangerThatFindsNoTemplateLeavesOneBeatFewer) {
    plainBeats();
    f.brain.remember(mo, brain::MemoryKind::sideTaken, {bo}, "You sided with {a}.", {}, std::nullopt, true);
    // Looks for a day whose coin asks for a cliffhanger. The last place then stays empty, as no
    // regular beat fills in for it: 3 - 1 = 2.
    int day = 1;
    while (!(f.episodeStream().unit() < 0.5)) f.brain.household.day = ++day;
    const std::optional<Episode> episode = generate(5 * 3600);
    ASSERT_TRUE(episode);
    EXPECT_EQ(episode->beats.size(), 2u);
    EXPECT_FALSE(episode->cliffhangerPet);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
