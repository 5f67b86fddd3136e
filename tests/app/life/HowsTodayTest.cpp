/*
 * Puts the daily mood question through a LifeRig: the card that asks it, the answer given by chip
 * id, the help offered after a rough day, and the gentle day itself. Calls go in through
 * rig.life(), and the rig records what comes out: cards, spoken lines, effects, delayed calls and
 * context updates. The tests compare those records with the stored taps and settings. Delayed work
 * stays in rig.waiting until runLater() is called, so nothing here waits in real time.
 */
#include "app/fixtures/LifeRig.hpp"

#include "app/dates/CivilDay.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// Keeps the card's own order, so comparing the result checks the order of the chips as well as
// their wording.
std::vector<std::string> labels(const helpers::HelperAlert& alert) {
    std::vector<std::string> out;
    for (const auto& action : alert.card.actions) out.push_back(action.label);
    return out;
}

TEST(HowsToday, TheCardOffersFiveChipsAndNotTodayTitledFromThePetsStyle) {
    LifeRig rig;
    const core::Uuid comfort = rig.addPet("Momo");
    rig.life().askHowsToday(rig.f.pet(comfort), false);
    ASSERT_EQ(rig.cards.size(), 1u);
    const helpers::HelperAlert& card = rig.cards[0].first;
    EXPECT_EQ(card.card.title, "how's today?") << "no question pool for the style";
    EXPECT_EQ(labels(card), (std::vector<std::string>{"Good", "Okay", "Tired", "Busy", "Rough", "Not today"}));
    EXPECT_EQ(card.card.actions.front().id, "today.good");
    EXPECT_EQ(card.card.actions.back().id, "today.skip");
    EXPECT_EQ(card.helper, "comfort");
    EXPECT_EQ(card.urgency, helpers::Urgency::low);
    // The card is good for 600 seconds, ten minutes from its creation.
    EXPECT_EQ(card.validUntil.since(card.createdAt), 600);
    EXPECT_EQ(card.params, (std::map<std::string, std::string>{{"care", "true"}, {"mood", "true"}}));
    // Only the beginning of the key is pinned down; whatever follows the last dash is left open by
    // this test.
    EXPECT_TRUE(card.dedupeKey.starts_with("comfort-today-1-"));

    // The pool key ends in the pet's style. A pet added without traits uses "warm", while the
    // "moody" pets further down use "deadpan". With two lines in the pool, a draw of 0.75 falls in
    // the upper half and gives the second one.
    rig.setPools({{"comfort.ask.warm", {"first", "second"}}});
    rig.setDraw(0.75);
    rig.life().askHowsToday(rig.f.pet(comfort), false);
    EXPECT_EQ(rig.cards.back().first.card.title, "second") << "a random line of the pool";
}

TEST(HowsToday, EachChipIsKeptAndAnsweredInTheComfortPetsStyle) {
    // An empty kept marks an id that must leave no trace at all; its line and effect are then
    // never compared.
    struct Case {
        std::string_view id;
        std::optional<brain::TodayChip> kept;
        std::string line;
        std::optional<brain::StageEffect> effect;
    };
    // Of the five chips that are kept, only "good" sparkles and the others get hearts.
    // "today.skip" is a real chip and "today.meh" is not on the card, yet both end the same way:
    // nothing stored, said or shown.
    const Case cases[] = {
        {"today.good", brain::TodayChip::good, "comfort.mood.good.deadpan", brain::StageEffect::sparkle},
        {"today.okay", brain::TodayChip::okay, "comfort.mood.okay.deadpan", brain::StageEffect::hearts},
        {"today.tired", brain::TodayChip::tired, "comfort.mood.tired.deadpan", brain::StageEffect::hearts},
        {"today.busy", brain::TodayChip::busy, "comfort.mood.busy.deadpan", brain::StageEffect::hearts},
        {"today.rough", brain::TodayChip::rough, "comfort.mood.rough.deadpan", brain::StageEffect::hearts},
        {"today.skip", std::nullopt, "", std::nullopt},
        {"today.meh", std::nullopt, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id));
        // A new rig for each id, because a second answer on the same day would replace the first
        // and the spoken lines and effects would pile up.
        LifeRig rig;
        const core::Uuid comfort = rig.addPet("Momo", true, {"moody"});
        rig.life().answerToday(c.id);
        const auto taps = *rig.database->moodTaps().since("");
        if (!c.kept) {
            EXPECT_TRUE(taps.empty());
            EXPECT_TRUE(rig.spoken.empty());
            EXPECT_TRUE(rig.effects.empty());
            // Leaving here keeps the code below from dereferencing kept and effect, which hold
            // nothing in these cases.
            continue;
        }
        ASSERT_EQ(taps.size(), 1u);
        EXPECT_EQ(taps[0].second, *c.kept);
        // The week is looked up with the key of the stored row, so the table and the week must
        // name the day alike; at() throws if they don't.
        EXPECT_EQ(rig.life().moodWeek().at(taps[0].first), *c.kept);
        EXPECT_EQ(rig.spokenKeys(), std::vector<std::string>{c.line});
        EXPECT_EQ(rig.effects, (std::vector<std::pair<core::Uuid, brain::StageEffect>>{{comfort, *c.effect}}));
    }
}

TEST(HowsToday, ARoughDayOffersGentleHelpThreeSecondsLaterUnlessTheDayIsAlreadyGentle) {
    LifeRig rig;
    const core::Uuid comfort = rig.addPet("Momo");
    rig.life().answerToday("today.rough");
    // The answer only queues the offer. The card must not exist before the delayed call has run.
    ASSERT_EQ(rig.waiting.size(), 1u);
    EXPECT_EQ(rig.waiting[0].first, 3);
    EXPECT_TRUE(rig.cards.empty());
    rig.runLater();
    ASSERT_EQ(rig.cards.size(), 1u);
    EXPECT_TRUE(rig.cards[0].second) << "shown where the comfort pet stands";
    EXPECT_EQ(rig.cards[0].first.card.title, "want a gentle day?");
    EXPECT_EQ(labels(rig.cards[0].first), (std::vector<std::string>{"Take it easy", "Breathe with me", "No thanks"}));

    rig.life().answerToday("today.rough");
    // The status changes between the answer and the delayed call. No second card appears, so
    // whether the pet is out has to be judged when the call runs, not when it is queued.
    rig.f.pet(comfort).status = brain::PetStatus{brain::PetStatus::Home{}};
    rig.runLater();
    EXPECT_EQ(rig.cards.size(), 1u) << "the pet went home within the three seconds";

    // Momo is out again, which leaves the gentle day as the only reason for the empty queue. The
    // answer itself still gets its spoken line.
    rig.f.pet(comfort).status = brain::PetStatus{brain::PetStatus::Out{}};
    rig.life().startGentleDay();
    rig.life().answerToday("today.rough");
    EXPECT_TRUE(rig.waiting.empty()) << "a gentle day offers nothing more";
    EXPECT_EQ(rig.spokenKeys().back(), "comfort.mood.rough.warm");
}

TEST(HowsToday, OneAnswerADayFiledUnderTheCalendarDateAndAWeekOfSevenDays) {
    LifeRig rig;
    rig.addPet("Momo", false);
    // 02:00 on the next calendar day: still the same pet day, a new calendar day.
    rig.f.advance(14 * 3600);
    // Two answers on one day leave a single row, and the later one wins: "tired" is replaced by
    // "good".
    rig.life().answerToday("today.tired");
    rig.life().answerToday("today.good");
    const auto taps = *rig.database->moodTaps().since("");
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], (std::pair<std::string, brain::TodayChip>{CivilDay::utc(rig.f.clock->now()).text(),
                                                                 brain::TodayChip::good}));
    EXPECT_TRUE(rig.spoken.empty()) << "no comfort pet: kept, and nobody answers";

    // The week runs from oldest to newest. Today is the last of seven entries, so the first lies
    // six days back, and a day without a tap is still listed, with an empty chip.
    const auto week = rig.life().moodWeekDays();
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week.back().chip, brain::TodayChip::good);
    EXPECT_EQ(week.front().key, CivilDay::utc(rig.f.clock->now().adding(-6 * 86400.0)).text());
    EXPECT_FALSE(week.front().chip);
}

TEST(GentleDay, StartingAndEndingTellTheBrainAtOnceAndTheComfortPetSaysSo) {
    LifeRig rig;
    const core::Uuid comfort = rig.addPet("Momo", true, {"moody"});
    rig.setDay(4);
    rig.life().startGentleDay();
    // The setting holds the number of the day that was made gentle, here 4, and 0 stands for none.
    EXPECT_EQ(rig.settings.gentleDay, 4);
    EXPECT_EQ(rig.contexts, 1);
    EXPECT_EQ(rig.spokenKeys(), std::vector<std::string>{"comfort.gentle.start.deadpan"});
    EXPECT_EQ(rig.effects, (std::vector<std::pair<core::Uuid, brain::StageEffect>>{{comfort, brain::StageEffect::hearts}}));

    rig.life().endGentleDay();
    EXPECT_EQ(rig.settings.gentleDay, 0);
    EXPECT_EQ(rig.contexts, 2);
    EXPECT_EQ(rig.spokenKeys().back(), "comfort.gentle.end");
    EXPECT_EQ(rig.effects.size(), 1u) << "no effect at the end";

    // With the pet at home the setting must still change, but nobody speaks, so the count stays at
    // the two lines from the start and the end above.
    rig.f.pet(comfort).status = brain::PetStatus{brain::PetStatus::Home{}};
    rig.life().startGentleDay();
    EXPECT_EQ(rig.settings.gentleDay, 4) << "without the comfort pet out the day still turns gentle";
    EXPECT_EQ(rig.spoken.size(), 2u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
