/*
 * Checks the sentences SpokenAnswers and the time helpers make out of given data: the pets' news,
 * a pet's state, the next meeting, the next reminder and how a moment is put into words. These
 * functions are called directly with a household, a list, a moment and a locale, so no model is
 * needed. Tables pair each input with its full sentence, mostly at the edges where the wording
 * changes. Expected clock times are built with spokenTime() itself, so these tests check which
 * time is told more than how it is written.
 */
#include "app/fixtures/ModelFixture.hpp"
#include "app/shell/SpokenAnswers.hpp"
#include "app/shell/SpokenTime.hpp"
#include "brain/fixtures/BrainFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using brain::PetStatus;
using brain::testing::BrainFixture;

// A fixed language and time zone, so that "tomorrow" and the weekday names come out the same on
// any machine.
brain::DisplayLocale english() { return {"en_US", *core::Calendar::inTimeZone("UTC")}; }

// The opening of the pets' news when there is no episode to tell; the tables add the pets' part to
// it.
const std::string noEpisode = "There's no episode yet. The pets write a new one each morning.";

// `out` of the `count` pets are out (the last ones), the rest at home.
brain::Household household(int count, int out) {
    BrainFixture fixture;
    for (int i = 0; i < count; ++i) {
        auto& pet = fixture.pet(fixture.add("P" + std::to_string(i)));
        // With 6 pets and 2 out, i runs below 4 for the ones at home, so P0 to P3 are sent home
        // and P4 and P5 keep the status they were added with.
        if (i < count - out) pet.status = PetStatus(PetStatus::Home{});
    }
    // Returned by value, so the household outlives the fixture it was built in.
    return fixture.brain.household;
}

// At most four pets are named, and those who are out come before those at home, each group in
// household order. With six pets and two out that gives P4, P5, P0, P1 and "Plus 2 more".
TEST(SpokenPetsUpdate, NamesFourPetsOutFirstAndCountsTheRest) {
    struct Case {
        int pets;
        int out;
        std::string said;
    };
    const Case cases[] = {
        {1, 1, noEpisode + " Right now: P0 is out and about."},
        {4, 0, noEpisode + " Right now: P0 is at home, P1 is at home, P2 is at home, and P3 is at home."},
        {5, 0, noEpisode + " Right now: P0 is at home, P1 is at home, P2 is at home, and P3 is at home. Plus 1 more."},
        {6, 2,
         noEpisode + " Right now: P4 is out and about, P5 is out and about, P0 is at home, and P1 is at home. Plus 2 "
                     "more."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpokenAnswers::petsUpdate(household(c.pets, c.out), std::nullopt, english()), c.said) << c.pets;
    }
}

TEST(SpokenPetsUpdate, StraysAreNeverNamed) {
    BrainFixture fixture;
    fixture.pet(fixture.add("Stray")).isStray = true;
    // With just a stray there is nobody to name, so the "Right now" part is left out altogether
    // instead of being empty.
    EXPECT_EQ(SpokenAnswers::petsUpdate(fixture.brain.household, std::nullopt, english()), noEpisode);
}

TEST(SpokenPetsUpdate, TellsTheTitleAndThreeBeatsWithOneStopEach) {
    episodes::Episode episode{.number = 3, .titleTemplate = "The Long Nap"};
    // The first beat has no closing mark and gets a full stop; the next two keep their own marks
    // without a second one. The fourth is there to be left out.
    for (const char* beat : {"It began quietly", "Then a crash!", "Who did it?", "A fourth beat."}) {
        episode.beats.push_back({.templateText = beat});
    }
    // No pets, so that the news ends after the beats and the whole sentence can be compared.
    const auto pets = household(0, 0);
    const auto said = SpokenAnswers::petsUpdate(pets, episode, english());
    EXPECT_EQ(said, episode.title(pets.names()) + ". It began quietly. Then a crash! Who did it?");

    // A sample episode counts as no episode at all, even with a title and beats.
    episode.isSample = true;
    EXPECT_EQ(SpokenAnswers::petsUpdate(pets, episode, english()), noEpisode);
}

// Mood is told just for pets who are out. An angry pet on vacation is simply "at home", while the
// same mood makes a pet who is out "cross".
TEST(SpokenPetState, ByStatusAndMood) {
    struct Case {
        PetStatus status;
        brain::Mood mood;
        std::string said;
    };
    const Case cases[] = {
        {PetStatus(PetStatus::InBox{}), brain::Mood::happy, "Momo is at home in their box"},
        {PetStatus(PetStatus::Visiting{}), brain::Mood::happy, "Momo is visiting a friend"},
        {PetStatus(PetStatus::Vacation{}), brain::Mood::angry, "Momo is at home"},
        {PetStatus(PetStatus::Out{}), brain::Mood::angry, "Momo is cross"},
        {PetStatus(PetStatus::Out{}), brain::Mood::sad, "Momo is a bit low"},
        {PetStatus(PetStatus::Out{}), brain::Mood::love, "Momo is smitten"},
        {PetStatus(PetStatus::Out{}), brain::Mood::sus, "Momo is up to something"},
    };
    for (const auto& c : cases) {
        brain::Pet pet{.name = "Momo", .mood = c.mood, .status = c.status};
        EXPECT_EQ(SpokenAnswers::state(pet), c.said);
    }
}

// Of overlapping meetings the latest end counts: until +45, not +30. Minutes are told below 90, so
// +89 says "in 89 min" and +90 gives just the time. A start exactly 24 hours ahead is already
// outside the day. All-day, free and declined events are skipped.
TEST(SpokenNextMeeting, CurrentAndNextWithinADay) {
    const auto locale = english();
    const core::Date now = BrainFixture::start; // Monday 12:00 UTC
    // Moments are given in minutes from now, negative for the past. From Monday noon, 13 * 60
    // falls at 01:00 on Tuesday and is told as "tomorrow".
    const auto at = [&](double minutes) { return now.adding(minutes * 60); };
    const auto time = [&](double minutes) { return spokenTime(at(minutes), locale); };
    const auto meeting = [&](double from, double to) {
        return signals::CalendarEvent{.start = at(from), .end = at(to)};
    };
    struct Case {
        std::vector<signals::CalendarEvent> events;
        std::string said;
    };
    const Case cases[] = {
        {{}, "Nothing coming up in the next day."},
        {{meeting(-30, 30), meeting(-10, 45)}, "You're in a meeting until " + time(45) + "."},
        {{meeting(90, 120)}, "Your next meeting is at " + time(90) + "."},
        {{meeting(89, 120)}, "Your next meeting starts at " + time(89) + ", in 89 min."},
        {{meeting(1.2, 30)}, "Your next meeting starts at " + time(1.2) + ", in 1 min."},
        {{meeting(24 * 60, 24 * 60 + 30)}, "Nothing coming up in the next day."},
        {{meeting(13 * 60, 14 * 60)}, "Your next meeting is tomorrow at " + time(13 * 60) + "."},
        {{meeting(-5, 5), meeting(60, 90)},
         "You're in a meeting until " + time(5) + ". Your next meeting starts at " + time(60) +
             ", in 60 min."},
        {{signals::CalendarEvent{.start = at(10), .end = at(20), .isAllDay = true},
          signals::CalendarEvent{.start = at(10), .end = at(20), .isFree = true},
          signals::CalendarEvent{.start = at(-10), .end = at(20), .declined = true}},
         "Nothing coming up in the next day."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpokenAnswers::nextMeeting(c.events, signals::PermissionStatus::granted, now, locale),
                  c.said);
    }
    // The table compares spokenTime() with itself, so this makes sure it really gives a clock
    // time.
    EXPECT_NE(time(0).find("12:00"), std::string::npos);
    // Without access the answer must not claim a free day, and a meeting in the list is not told
    // either.
    for (auto access : {signals::PermissionStatus::notDetermined, signals::PermissionStatus::denied}) {
        EXPECT_EQ(SpokenAnswers::nextMeeting({meeting(10, 20)}, access, now, locale),
                  "Kobble can't see your calendar yet.");
    }
}

// The list holds the reminders still to come: ahead, or due and waiting to be told.
TEST(SpokenNextReminder, TheSoonestStillToComeWithinADayByItsTimeOnly) {
    const auto locale = english();
    const core::Date now = BrainFixture::start; // Monday 12:00 UTC
    const auto at = [&](double minutes) { return now.adding(minutes * 60); };
    const auto time = [&](double minutes) { return spokenTime(at(minutes), locale); };
    const auto due = [&](double minutes) {
        return helpers::HelperState::QuickReminder{.id = core::Uuid::random(), .text = "call the vet", .dueAt = at(minutes)};
    };
    struct Case {
        std::vector<helpers::HelperState::QuickReminder> reminders;
        std::optional<std::string> said;
    };
    // The list may come unsorted: of +300 and +20 the nearer one is told. One that is overdue goes
    // before those ahead. With nothing due within 24 hours there is no sentence at all, so the
    // caller decides what to say.
    const Case cases[] = {
        {{}, std::nullopt},
        {{due(-5), due(20)}, "A reminder was due at " + time(-5) + ". A pet brings it as soon as it can."},
        {{due(24 * 60)}, std::nullopt},
        {{due(300), due(20)}, "Your next reminder is at " + time(20) + ", in 20 min."},
        {{due(90)}, "Your next reminder is at " + time(90) + "."},
        {{due(13 * 60)}, "Your next reminder is tomorrow at " + time(13 * 60) + "."},
    };
    for (const auto& c : cases) {
        const auto said = SpokenAnswers::nextReminder(c.reminders, now, locale);
        EXPECT_EQ(said, c.said);
        if (said) {
            // Answers are spoken aloud, where others may hear them, so the reminder's text must
            // not appear.
            EXPECT_EQ(said->find("vet"), std::string::npos) << "its words are not read out";
        }
    }
}

TEST(SpokenWhen, MinutesThenTodayTomorrowAndWeekday) {
    const auto locale = english();
    const core::Date now = BrainFixture::start; // Monday 12:00 UTC
    EXPECT_EQ(spokenWhen(now.adding(25 * 60 + 10), now, locale), "in about 25 min");
    // Ten seconds would come to zero minutes; the least that is told is 1 min.
    EXPECT_EQ(spokenWhen(now.adding(10), now, locale), "in about 1 min");
    // 5400 seconds is 90 minutes, which is told as a clock time and no longer as minutes to wait.
    EXPECT_EQ(spokenWhen(now.adding(5400), now, locale), "at " + spokenTime(now.adding(5400), locale));
    EXPECT_EQ(spokenWhen(now.adding(86400), now, locale), "tomorrow at " + spokenTime(now, locale));
    // Three days after Monday. Past tomorrow the weekday is named, and the time of day is the same
    // as now.
    EXPECT_EQ(spokenWhen(now.adding(3 * 86400), now, locale), "Thursday at " + spokenTime(now, locale));
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
