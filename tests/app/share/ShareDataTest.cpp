/*
 * Checks what gets shared from a household: the weekly recap, the episode card and the clip. Each
 * test sets up pets, memories, log entries, affinities or crushes in a ShareHousehold, then passes
 * its reads() to weeklyRecapData, episodeCardData or clipRenderer and compares the plain data that
 * comes back. The fixed day, the fixed episode and the one-line quote pools keep the expected
 * texts exact. Results that can be missing are asserted before they are dereferenced.
 */
#include "app/share/EpisodeCard.hpp"
#include "app/share/EpisodeClip.hpp"
#include "app/share/WeeklyRecap.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/generator/EpisodeGenerator.hpp"

#include "content/fixtures/ShippedLanguage.hpp"

#include <QLocale>
#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using brain::MemoryKind;
using brain::RelationshipLabel;
using core::Mood;

// A household of three pets over content whose two quote pools hold one line each.
struct ShareHousehold {
    // Must stay above the ids: members are initialised in the order they are declared, and each id
    // comes from a call on f.
    brain::testing::BrainFixture f;
    // The order of adding matters: the tests take zida[0] for Momo and zida[1] for Rex, and expect
    // Momo wherever the first present pet is chosen.
    core::Uuid momo = f.add("Momo");
    core::Uuid rex = f.add("Rex");
    core::Uuid bea = f.add("Bea");
    std::optional<episodes::Episode> last;
    std::shared_ptr<const content::ContentBundle> content = quoteContent();
    std::optional<std::string> domain = "kobble.test";

    // Today is day 20, so a week of seven days reaches back to day 14, and day 13 is already
    // outside it.
    ShareHousehold() { household().day = 20; }

    static std::shared_ptr<const content::ContentBundle> quoteContent() {
        // A copy, so that replacing the two pools leaves the fixture's own content as it was.
        auto bundle = std::make_shared<content::ContentBundle>(*brain::testing::testContent());
        // With one line in the pool the pick is known in advance, however the card chooses. In the
        // other pool {other} becomes the name of the second pet, as in "ask Rex what they did".
        bundle->lines.pools["petted.alot"] = {{.text = "so many pats"}};
        bundle->lines.pools["cold.shoulder"] = {{.text = "ask {other} what they did"}};
        return bundle;
    }

    brain::Household& household() { return f.brain.household; }
    ShareReads reads() const { return {f.brain, last, content, domain}; }

    // Stores one pet's memory of an event. Each memory gets a random id, so when several pets
    // remember the same event nothing in the ids ties their memories together; the recap has to
    // match them by their other fields.
    void remember(const core::Uuid& owner, MemoryKind kind, int day, std::vector<core::Uuid> actors,
                  std::string text = "it happened") {
        household().memories.push_back(brain::Memory::make(core::Uuid::random(), owner, day, core::Date{},
                                                           kind, std::move(actors), std::move(text), {}, 1.0,
                                                           false, false));
    }
    void logged(brain::InteractionRecord::Kind kind, int day) {
        household().log.push_back({.day = day, .kind = kind});
    }
    // Affinity is stored per direction, so both are set to give the pair one clear standing.
    void feel(const core::Uuid& a, const core::Uuid& b, double affinity) {
        f.setAffinity(a, b, affinity);
        f.setAffinity(b, a, affinity);
    }
    // Sets the flag on a relationship that is already stored, in one direction. Without such a row
    // it changes nothing.
    void crush(const core::Uuid& from, const core::Uuid& to) {
        for (auto& r : household().relationships)
            if (r.from == from && r.to == to) r.crush = true;
    }
    // An episode whose only beat (drama 5) names `actors`, after a calmer one naming Bea.
    episodes::Episode episode(std::vector<core::Uuid> actors) const {
        episodes::Episode e;
        // A fixed id and number make two calls with the same actors give the same episode, which
        // the repeated-quote test needs.
        e.id = *core::Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
        e.number = 7;
        e.day = 19;
        e.titleTemplate = "The Great Sock Heist";
        // HEIST and BEEF tie at drama 5. The cards are expected to follow HEIST, which comes first
        // and names the actors, so changing the order or the drama values here changes who leads
        // in many tests.
        e.beats = {
            {.tag = "NAP", .templateText = "Bea napped.", .actors = {bea}, .drama = 1},
            {.tag = "HEIST", .templateText = "Socks went missing.", .actors = std::move(actors), .drama = 5},
            {.tag = "BEEF", .templateText = "Nobody confessed.", .actors = {}, .drama = 5}};
        return e;
    }
};

TEST(WeeklyRecap, CountsTheWeekWithEachEventOnce) {
    ShareHousehold h;
    // One heist remembered by the thief and both victims counts once; Rex leads two heists.
    for (const auto& owner : {h.rex, h.momo, h.bea})
        h.remember(owner, MemoryKind::heist, 18, {h.rex, h.momo});
    // Six days back is the oldest day that counts. Of the heists on days 18, 14, 13 and 19, the
    // one on day 13 drops out, which leaves 3. Rex is the first actor in those of days 18 and 14,
    // hence his 2.
    h.remember(h.rex, MemoryKind::heist, 14, {h.rex});
    h.remember(h.momo, MemoryKind::heist, 13, {h.momo}); // seven days ago
    h.remember(h.bea, MemoryKind::heist, 19, {h.bea});
    // These name no actors, so the pet that remembers is credited: Bea twice, Rex once. Bea and
    // Rex share day and text on day 20, which makes one event for the total, and day 21 adds a
    // second.
    h.remember(h.bea, MemoryKind::peacemaker, 20, {}, "calmed them");
    h.remember(h.rex, MemoryKind::peacemaker, 20, {}, "calmed them");
    h.remember(h.bea, MemoryKind::peacemaker, 21, {}, "calmed them again");
    // The same pair in the opposite order on the same day is still one make-up.
    h.remember(h.momo, MemoryKind::makeUp, 17, {h.momo, h.rex});
    h.remember(h.rex, MemoryKind::makeUp, 17, {h.rex, h.momo});
    using Log = brain::InteractionRecord::Kind;
    h.logged(Log::fightEnd, 14); // six days ago
    h.logged(Log::fightEnd, 13); // seven
    h.logged(Log::fightEnd, 22); // a later day still counts
    // Adds nothing to the expected total of 3, which the memories alone make up.
    h.logged(Log::makeUp, 20);
    // Crushes count per direction, so this mutual pair gives 2.
    h.crush(h.momo, h.rex);
    h.crush(h.rex, h.momo);

    const auto recap = weeklyRecapData(h.reads(), true, "Mar 3 – 9");
    EXPECT_EQ(recap.dateRange, "Mar 3 – 9");
    EXPECT_EQ(recap.fights, 2);
    EXPECT_EQ(recap.heists, 3);
    EXPECT_EQ(recap.crushes, 2);
    EXPECT_EQ(recap.makeUps, 3); // one make-up told twice, two peacemakers told three times
    ASSERT_TRUE(recap.villain && recap.mvp && recap.couple);
    EXPECT_EQ(recap.villain->text, "Rex pulled 2 heists");
    EXPECT_EQ(recap.villain->mood, Mood::sus);
    EXPECT_EQ(recap.mvp->text, "Bea kept the peace 2 times");
    EXPECT_EQ(recap.mvp->mood, Mood::happy);
    // The first crush in stored order, its `from` pet first and drawn.
    const bool momoFirst =
        std::ranges::find_if(h.household().relationships, &brain::Relationship::crush)->from == h.momo;
    EXPECT_EQ(recap.couple->text, momoFirst ? "Momo + Rex" : "Rex + Momo");
    EXPECT_EQ(recap.couple->look, h.reads().lookFor(*h.household().pet(momoFirst ? h.momo : h.rex)));
    EXPECT_EQ(recap.couple->mood, Mood::love);
    EXPECT_EQ(recap.domain, "kobble.test");
    EXPECT_TRUE(recap.showLink);
}

TEST(WeeklyRecap, WithoutPeacemakersTheMostTrustingPetIsTheMvp) {
    ShareHousehold h;
    // Equal trust goes to the pet stored first, so Momo is expected rather than Rex.
    h.household().zida[0].trust = 8; // Momo
    h.household().zida[1].trust = 8; // Rex: equal, later
    // A peacemaker who has left the household gives way to trust too.
    h.remember(h.bea, MemoryKind::peacemaker, 20, {core::Uuid::random()});
    const auto recap = weeklyRecapData(h.reads(), true, "");
    ASSERT_TRUE(recap.mvp);
    EXPECT_EQ(recap.mvp->text, "Momo trusts you most");
    EXPECT_EQ(recap.heists + recap.fights + recap.crushes, 0);
    EXPECT_FALSE(recap.villain);
    EXPECT_FALSE(recap.couple);

    // A household without pets has nobody to trust the user, so there is no MVP at all.
    brain::testing::BrainFixture empty;
    const std::optional<episodes::Episode> none;
    const auto nobody = weeklyRecapData({empty.brain, none, h.content, std::nullopt}, true, "");
    EXPECT_FALSE(nobody.mvp);
    EXPECT_FALSE(nobody.showLink); // no domain, no link line
}

TEST(WeeklyRecap, ACoupleAtOddsIsComplicated) {
    // The suffix depends on the pair's affinity: 0 still reads as a plain couple, -40 does not.
    // One crush in one direction is enough to make them a couple.
    const struct {
        double affinity;
        const char* text;
    } cases[] = {{50, "Momo + Rex"},
                 {0, "Momo + Rex"},
                 {-40, "Momo + Rex (it's complicated)"},
                 {-80, "Momo + Rex (it's complicated)"}};
    for (const auto& c : cases) {
        ShareHousehold h;
        h.feel(h.momo, h.rex, c.affinity);
        h.crush(h.momo, h.rex);
        const auto recap = weeklyRecapData(h.reads(), false, "");
        ASSERT_TRUE(recap.couple) << c.affinity;
        EXPECT_EQ(recap.couple->text, c.text) << c.affinity;
        // The domain is set here, so it is the false argument that hides the link.
        EXPECT_FALSE(recap.showLink);
    }
    // A crush on a pet that left ends the search: no later crush is tried.
    ShareHousehold h;
    // Inserted at the front so that it is found before the valid crush of Rex on Bea.
    h.household().relationships.insert(
        h.household().relationships.begin(),
        brain::Relationship{.from = h.momo, .to = core::Uuid::random(), .crush = true});
    h.crush(h.rex, h.bea);
    EXPECT_FALSE(weeklyRecapData(h.reads(), false, "").couple);
}

TEST(WeeklyRecap, TheDatesNameTheMonthOnlyAtTheStart) {
    const auto utc = *core::Calendar::inTimeZone("UTC");
    // A fixed locale keeps the month names independent of the machine's settings.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The given date is the last day and the range starts six days earlier: March 2 goes back to
    // February 24, as February 2025 has 28 days, and January 3 goes back over the new year to
    // December 28.
    const struct {
        int month, day;
        const char* range;
    } cases[] = {{3, 9, "Mar 3 – 9"}, {3, 2, "Feb 24 – 2"}, {1, 3, "Dec 28 – 3"}};
    for (const auto& c : cases)
        EXPECT_EQ(weekDates(*utc.date(2025, c.month, c.day, 12), utc, english), c.range) << c.range;
}

TEST(EpisodeCard, ThePairsLabelSetsTheCard) {
    // Affinity sets the pair's label, and the label sets beef level, headline, quote pool and
    // moods. A crush makes the headline at 40 but not at -80, where the grudge wins. Where the
    // label has no line of its own, the episode title is the headline. The moods are replaced in
    // the last case alone.
    const struct {
        const char* what;
        double affinity;
        bool crush;
        int beef;
        std::optional<Mood> left, right; // none: the pet's own mood
        const char* headline;
        const char* quote;
    } cases[] = {
        {"besties", 80, false, 0, {}, {}, "Momo and Rex are inseparable.", "so many pats"},
        {"friends with a crush", 40, true, 0, {}, {}, "Momo has a crush on Rex.", "so many pats"},
        {"friends", 40, false, 0, {}, {}, "The Great Sock Heist", "so many pats"},
        {"neutral", 0, false, 1, {}, {}, "The Great Sock Heist", "so many pats"},
        {"tension", -40, false, 3, {}, {}, "Momo and Rex: it's tense.", "ask Rex what they did"},
        {"beef", -80, true, 4, Mood::sus, Mood::angry, "Momo never forgave Rex.", "ask Rex what they did"},
    };
    for (const auto& c : cases) {
        ShareHousehold h;
        // Two different moods, so that swapping left and right would show.
        h.household().zida[0].mood = Mood::sad;
        h.household().zida[1].mood = Mood::love;
        h.feel(h.momo, h.rex, c.affinity);
        if (c.crush) h.crush(h.momo, h.rex);
        const auto card = episodeCardData(h.reads(), h.episode({h.momo, h.rex}), true);
        ASSERT_TRUE(card) << c.what;
        EXPECT_EQ(card->beefLevel, c.beef) << c.what;
        EXPECT_EQ(card->headline, c.headline) << c.what;
        EXPECT_EQ(card->quote, c.quote) << c.what;
        EXPECT_EQ(card->left.mood, c.left.value_or(Mood::sad)) << c.what;
        ASSERT_TRUE(card->right) << c.what;
        EXPECT_EQ(card->right->mood, c.right.value_or(Mood::love)) << c.what;
        EXPECT_EQ(card->right->look, h.reads().lookFor(*h.household().pet(h.rex))) << c.what;
    }
}

TEST(EpisodeCard, ThePairsHeadlineReadsInTheUsersLanguage) {
    // Declared before any card is built and kept to the end of the test, because the headlines
    // below are expected in German.
    const content::test::ShippedLanguage german("de");
    const struct {
        double affinity;
        bool crush;
        const char* headline;
    } cases[] = {
        {80, false, "Momo und Rex sind unzertrennlich."},
        {-40, false, "Momo und Rex: Es herrscht dicke Luft."},
        {-80, true, "Momo hat Rex nie verziehen."},
    };
    for (const auto& c : cases) {
        ShareHousehold h;
        h.feel(h.momo, h.rex, c.affinity);
        if (c.crush) h.crush(h.momo, h.rex);
        const auto card = episodeCardData(h.reads(), h.episode({h.momo, h.rex}), true);
        ASSERT_TRUE(card) << c.headline;
        EXPECT_EQ(card->headline, c.headline);
    }
}

TEST(EpisodeCard, TellsTheEpisodeLedByItsMostDramaticBeat) {
    ShareHousehold h;
    h.household().zida[1].mood = Mood::happy;
    // With a single actor there is no pair: the right side stays empty, the title serves as
    // headline and the beef level is 1, as for a neutral pair.
    const auto card = episodeCardData(h.reads(), h.episode({h.rex}), true);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->day, 19);
    EXPECT_EQ(card->title, "The Great Sock Heist");
    EXPECT_EQ(card->headline, "The Great Sock Heist");
    EXPECT_EQ(card->beefLevel, 1);
    EXPECT_FALSE(card->right);
    EXPECT_EQ(card->left.mood, Mood::happy);
    EXPECT_EQ(card->left.look, h.reads().lookFor(*h.household().pet(h.rex)));
    // The story stops after the second beat, while the beats below list all three.
    EXPECT_EQ(card->story, "Bea napped. Socks went missing.");
    const std::vector<share::EpisodeCardData::Beat> beats{
        {"NAP", "Bea napped."}, {"HEIST", "Socks went missing."}, {"BEEF", "Nobody confessed."}};
    EXPECT_EQ(card->beats, beats);
    EXPECT_EQ(card->domain, "kobble.test");
    EXPECT_TRUE(card->showLink);
    EXPECT_FALSE(episodeCardData(h.reads(), h.episode({h.rex}), false)->showLink);

    // Pets that have left give the lead to the first present pet.
    const auto led = episodeCardData(h.reads(), h.episode({core::Uuid::random()}), true);
    ASSERT_TRUE(led);
    EXPECT_EQ(led->left.look, h.reads().lookFor(*h.household().pet(h.momo)));
}

TEST(EpisodeCard, TheQuoteIsTheSameEachTimeAndHasAFallback) {
    ShareHousehold h;
    auto bundle = std::make_shared<content::ContentBundle>(*h.content);
    // Four lines, because a pool of one would pass even if the pick were random. A random pick
    // would match the first quote in all three repeats about once in 64 runs.
    bundle->lines.pools["petted.alot"] = {
        {.text = "one"}, {.text = "two"}, {.text = "three"}, {.text = "four"}};
    // Both pointers now share one bundle, so the erasures made through bundle further down are
    // seen by h.reads().
    h.content = bundle;
    const auto episode = h.episode({h.rex});
    const auto first = episodeCardData(h.reads(), episode, true);
    ASSERT_TRUE(first);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(episodeCardData(h.reads(), episode, true)->quote, first->quote);

    // Both petted pools are removed before the built-in line is expected.
    bundle->lines.pools.erase("petted.alot");
    bundle->lines.pools.erase("petted");
    EXPECT_EQ(episodeCardData(h.reads(), episode, true)->quote, "you know what you did.");
}

TEST(EpisodeCard, WithoutAnEpisodeItIsTheLastOneOrTheSample) {
    ShareHousehold h;
    const auto sample = episodeCardData(h.reads(), std::nullopt, true);
    ASSERT_TRUE(sample);
    // Compared with the generator's own sample for the same brain, so a change to the sample's
    // wording doesn't break this test.
    EXPECT_EQ(sample->title,
              episodes::EpisodeGenerator::sample(h.f.brain)->shortTitle(h.household().names()));

    // Once a last episode is there it goes before the sample.
    h.last = h.episode({h.rex});
    EXPECT_EQ(episodeCardData(h.reads(), std::nullopt, true)->title, "The Great Sock Heist");

    brain::testing::BrainFixture empty;
    const std::optional<episodes::Episode> none;
    EXPECT_FALSE(episodeCardData({empty.brain, none, h.content, h.domain}, std::nullopt, true));
    // Even an episode handed in gives no card when the household has no pets.
    EXPECT_FALSE(episodeCardData({empty.brain, none, h.content, h.domain}, h.episode({h.rex}), true));
}

TEST(EpisodeClip, CastsEachPetOnceInTheOrderTheyAct) {
    ShareHousehold h;
    const core::Uuid gone = core::Uuid::random();     // left, but the episode kept its look
    const core::Uuid stranger = core::Uuid::random(); // no look anywhere
    // Bea acts in the first beat and gets index 0. The second beat then adds Rex as 1 and the
    // departed pet as 2, skips the stranger and finds Bea again, which gives the actors 1, 2, 0.
    auto episode = h.episode({h.rex, stranger, gone, h.bea});
    episode.cast = std::vector{
        episodes::EpisodeCast{.id = gone, .name = "Old Tom", .kind = brain::Kind::dog, .coat = "tabby"}};
    const auto clip = clipRenderer(h.reads(), episode, true);
    ASSERT_TRUE(clip);
    std::vector<std::string> names;
    for (const auto& member : clip->cast())
        names.push_back(member.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Bea", "Rex", "Old Tom"}));
    EXPECT_EQ(clip->cast()[0].look, h.reads().lookFor(*h.household().pet(h.bea)));
    // The household no longer has this pet, so its kind comes from the cast stored with the
    // episode.
    EXPECT_EQ(clip->cast()[2].look.kind, core::Kind::dog);
    ASSERT_EQ(clip->scenes().size(), 3u);
    EXPECT_EQ(clip->scenes()[0].actors, std::vector<int>{0});
    EXPECT_EQ(clip->scenes()[1].actors, (std::vector<int>{1, 2, 0}));
    // A beat without actors still becomes a scene, so scenes and beats stay in step.
    EXPECT_TRUE(clip->scenes()[2].actors.empty());
    EXPECT_EQ(clip->scenes()[1].text, "Socks went missing.");
    EXPECT_EQ(clip->card(), *episodeCardData(h.reads(), episode, true));

    brain::testing::BrainFixture empty;
    const std::optional<episodes::Episode> none;
    EXPECT_FALSE(clipRenderer({empty.brain, none, h.content, h.domain}, std::nullopt, true));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
