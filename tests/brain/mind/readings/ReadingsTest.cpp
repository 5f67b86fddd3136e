/*
 * Checks the values worked out from household state for display: mood and its reason, meters,
 * reputation, pair labels and the feed, and also the odds and answers of hold requests. The tests
 * write affinities, memories and log records into a household of three pets and compare what the
 * readings return. The order in which the pets are added matters, because pair labels follow it.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/readings/Readings.hpp"
#include "brain/mind/social/HoldRequests.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

// The base class is built before the members, so add() can be used in their initialisers, and
// these run in the order of declaration. The constructor then sets all six directions to 0, so no
// test depends on the affinities that pets start with.
struct Trio : BrainFixture {
    core::Uuid a = add("Ash");
    core::Uuid b = add("Bea");
    core::Uuid c = add("Cy");
    Trio() {
        for (const auto& x : {a, b, c})
            for (const auto& y : {a, b, c})
                if (x != y) setAffinity(x, y, 0);
    }
    // Affinity is stored per direction, so a mutual feud takes two writes.
    void feud(const core::Uuid& x, const core::Uuid& y, double affinity) {
        setAffinity(x, y, affinity);
        setAffinity(y, x, affinity);
    }
};

TEST(HouseholdMood, ReasonLineCountsFeudsWithPluralsAndNamesTheTopIssue) {
    Trio f;
    EXPECT_EQ(readings::mood(f.brain.household), HouseholdMood::calm);
    EXPECT_EQ(readings::moodReason(f.brain.household), "everyone gets along");
    f.feud(f.a, f.b, -40);
    EXPECT_EQ(readings::mood(f.brain.household), HouseholdMood::fine);
    EXPECT_EQ(readings::moodReason(f.brain.household), "1 tension brewing");
    f.feud(f.a, f.c, -40);
    EXPECT_EQ(readings::mood(f.brain.household), HouseholdMood::tense);
    EXPECT_EQ(readings::moodReason(f.brain.household), "2 tensions brewing");
    // At -40 a pair counts as a tension, at -80 as a beef. One beef takes over the line, and the
    // two tensions still present are no longer mentioned.
    f.feud(f.b, f.c, -80);
    EXPECT_EQ(readings::moodReason(f.brain.household), "1 beef going on");
    f.feud(f.a, f.b, -80);
    f.feud(f.a, f.c, -80);
    EXPECT_EQ(readings::mood(f.brain.household), HouseholdMood::chaos);
    EXPECT_EQ(readings::moodReason(f.brain.household), "3 beefs going on");

    Trio calm;
    // News of a pet in the box is appended to the reason and does not replace it.
    calm.pet(calm.c).status = PetStatus{PetStatus::InBox{calm.clock->now(), calm.clock->now().adding(60)}};
    EXPECT_EQ(readings::moodReason(calm.brain.household), "everyone gets along \u00B7 Cy moved into the box");
}

TEST(HouseholdMood, TopIssueOrder) {
    Trio f;
    // Both are low on trust, and the pet with the least is named.
    f.pet(f.c).trust = 2;
    f.pet(f.b).trust = 1;
    EXPECT_EQ(readings::topIssue(f.brain.household), "Bea is keeping its distance");
    f.brain.remember(f.c, MemoryKind::sideTaken, {f.c, f.a}, "grudge", {}, 0.9, true);
    EXPECT_EQ(readings::topIssue(f.brain.household), "Cy is ignoring you") << "a grudge comes before low trust";
}

TEST(Meters, ChaosCountsDistinctRecentTroubleItStarted) {
    Trio f;
    f.brain.household.day = 10;
    f.brain.remember(f.a, MemoryKind::fight, {f.a, f.b}, "fought");
    // Same pets and same text under another owner is one fight told from the other side. Different
    // words, as in the next memory, make it a second fight.
    f.brain.remember(f.b, MemoryKind::fight, {f.a, f.b}, "fought");
    EXPECT_EQ(readings::chaosMeter(f.brain.household, f.a), 1) << "the same fight told twice";
    f.brain.remember(f.b, MemoryKind::fight, {f.a, f.b}, "fought hard");
    EXPECT_EQ(readings::chaosMeter(f.brain.household, f.a), 2);
    f.brain.remember(f.b, MemoryKind::prank, {f.b, f.a}, "pranked");
    // On day 13 the troubles of day 10 are three days old and drop out, which leaves just the
    // prank recorded today.
    f.brain.household.day = 13;
    f.brain.remember(f.a, MemoryKind::prank, {f.a}, "pranked today");
    EXPECT_EQ(readings::chaosMeter(f.brain.household, f.a), 1) << "three days ago no longer counts";
    // Five grudges read as 3, the top of the meter.
    for (int i = 0; i < 5; ++i) f.brain.remember(f.a, MemoryKind::sideTaken, {f.a}, "g", {}, 0.5, true);
    EXPECT_EQ(readings::grudgeMeter(f.brain.household, f.a), 3);
}

TEST(Reputation, FromTheLastFortnightOfTheLog) {
    Trio f;
    f.brain.household.day = 20;
    const auto log = [&](InteractionRecord::Kind kind, std::optional<std::string> detail, int day = 20) {
        f.brain.household.log.push_back(InteractionRecord{day, kind, std::nullopt, std::move(detail)});
    };
    for (int i = 0; i < 4; ++i) log(InteractionRecord::Kind::spray, std::nullopt);
    for (int i = 0; i < 9; ++i) log(InteractionRecord::Kind::throw_, std::nullopt);
    // Fourteen days back is already outside the window, so this fifth spray does not count. The
    // one logged for day 20 below does, and it tips the result.
    log(InteractionRecord::Kind::spray, std::nullopt, 6);
    EXPECT_EQ(readings::rep(f.brain.household), Rep::fair);
    log(InteractionRecord::Kind::spray, std::nullopt);
    EXPECT_EQ(readings::rep(f.brain.household), Rep::chaosAgent);
    // The peacemaker's record is not among the fights counted, so the treats make two out of
    // three. The later pullApart and split records turn the result to peacekeeper, although the
    // five sprays are still in the log.
    log(InteractionRecord::Kind::fightEnd, "treat");
    log(InteractionRecord::Kind::fightEnd, "treat");
    log(InteractionRecord::Kind::fightEnd, "spray");
    log(InteractionRecord::Kind::fightEnd, "peacemaker");
    EXPECT_EQ(readings::rep(f.brain.household), Rep::chaosAgent) << "two treats in three fights are not enough";
    log(InteractionRecord::Kind::fightEnd, "pullApart");
    log(InteractionRecord::Kind::fightEnd, "pullApart");
    log(InteractionRecord::Kind::makeUp, "split");
    EXPECT_EQ(readings::rep(f.brain.household), Rep::peacekeeper);
}

TEST(PairLabels, InHouseholdOrderWithCrushesAndTopics) {
    Trio f;
    f.feud(f.b, f.c, -40);
    // Only the direction from Cy to Bea is marked. The label lists the pair as Bea and Cy, so the
    // crush must show up as BA, while the topic belongs to the pair as a whole.
    for (Relationship& r : f.brain.household.relationships)
        if (r.from == f.c && r.to == f.b) {
            r.crush = true;
            r.topic = "the window";
        }
    const auto labels = readings::pairLabels(f.brain.household);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].b, f.b);
    EXPECT_EQ(labels[1].b, f.c);
    EXPECT_EQ(labels[2].a, f.b);
    EXPECT_FALSE(labels[2].crushAB);
    EXPECT_TRUE(labels[2].crushBA);
    EXPECT_EQ(labels[2].topic, "the window");
    // The pair has a crush and -40 both ways at the same time.
    EXPECT_TRUE(labels[2].isComplicated());
}

TEST(Feed, ShowsEachMomentOnceWithItsButtons) {
    Trio f;
    f.brain.household.day = 10;
    f.feud(f.a, f.b, -80);
    f.brain.remember(f.a, MemoryKind::fight, {f.a, f.b}, "Fought over the taskbar.");
    // The second in between gives the two tellings different times, so that there is a newer one
    // to prefer.
    f.advance(1);
    f.brain.remember(f.b, MemoryKind::fight, {f.b, f.a}, "Fought over the taskbar.");
    f.advance(1);
    f.brain.remember(f.c, MemoryKind::fight, {f.c}, "Lost a staring contest.");
    // Salience 0.29 is too low for the feed.
    f.brain.remember(f.c, MemoryKind::talk, {f.c}, "quiet", {}, 0.29);
    f.brain.household.day = 17;
    const auto items = readings::feed(f.brain.household, f.brain.calendar(), 20);
    std::vector<std::string> texts;
    for (const FeedItem& item : items) texts.push_back(item.text);
    ASSERT_GE(items.size(), 2u);
    // A moment with one pet gets its name in front, while the shared fight appears with its bare
    // text. The counts below look for the texts in these forms.
    EXPECT_EQ(items[0].text, "Cy: Lost a staring contest.");
    EXPECT_TRUE(items[0].actions.empty());
    EXPECT_EQ(items[1].memory.owner, f.b) << "the newer telling";
    EXPECT_EQ(items[1].actions, (std::vector<FeedItem::Action>{FeedItem::Action::splitTheDock, FeedItem::Action::stayOut}));
    EXPECT_EQ(std::ranges::count(texts, "Fought over the taskbar."), 1);
    EXPECT_EQ(std::ranges::count(texts, "Cy: quiet"), 0);
    EXPECT_EQ(readings::feed(f.brain.household, f.brain.calendar(), 1).size(), 1u);
}

TEST(HoldRequests, OddsAndAnswers) {
    Trio f;
    EXPECT_DOUBLE_EQ(hold::odds(f.brain, f.a, f.b), 0.35);
    // Just under 30, energy takes 0.10 off the odds.
    f.pet(f.b).energy = 29.9;
    EXPECT_DOUBLE_EQ(hold::odds(f.brain, f.a, f.b), 0.25);
    f.feud(f.a, f.b, -100);
    // Even at the lowest affinity a small chance remains.
    EXPECT_DOUBLE_EQ(hold::odds(f.brain, f.a, f.b), 0.03);
    // A pet that asks itself is refused without a line or any other event.
    EXPECT_EQ(hold::answer(f.brain, f.a, f.a), (std::pair<bool, BrainEvents>{false, {}}));
    // The answer is a draw, so the checks accept either outcome and tie line and affinity to it:
    // from 0 to 3 for yes, to -0.5 for no.
    const auto [accepted, events] = hold::answer(f.brain, f.c, f.a);
    ASSERT_FALSE(events.empty());
    const auto* line = events[0].as<event::Speak>();
    EXPECT_EQ(line->pet, f.a);
    EXPECT_EQ(line->line.key, accepted ? "held.help.yes" : "held.help.no");
    EXPECT_EQ(f.brain.household.affinity(f.c, f.a), accepted ? 3 : -0.5);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
