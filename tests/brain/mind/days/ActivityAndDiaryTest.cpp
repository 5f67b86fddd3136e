/*
 * Checks how minutes of activity fold into a day's record, what such records earn in trust and
 * learned traits, and how memories become diary pages. The tests feed samples or hand-made
 * DayActivity rows into the household, then read back the returned events and the stored state.
 * Several set household.day directly, so the day changes without the clock moving or a day tick
 * running.
 */
#include "brain/fixtures/BrainFixture.hpp"

#include "brain/mind/Adoption.hpp"
#include "brain/mind/days/Activity.hpp"
#include "brain/mind/days/Diaries.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

TEST(Activity, ShowingUpEarnsTrustOnceADay) {
    BrainFixture f;
    const auto a = f.add("Ash");
    int gains = 0;
    // Trust comes with the 30th active minute, 5 to 5.2. Minute 31 shows that going on earns
    // nothing more the same day.
    for (int minute = 1; minute <= 31; ++minute) {
        const BrainEvents events = activity::record(f.brain, ActivitySample{.minutes = 1, .active = true});
        if (!events.empty()) {
            EXPECT_EQ(minute, 30);
            EXPECT_EQ(events, (BrainEvents{event::TrustChanged{a, 5, 5.2}}));
            ++gains;
        }
    }
    EXPECT_EQ(gains, 1);
    EXPECT_EQ(activity::showedUpDays(f.brain.household, 7), 1);
}

TEST(Activity, HoursAndFactsFoldIntoTodaysRecord) {
    BrainFixture f; // 12:00 UTC
    const auto earlier = f.brain.household.lastActiveAt;
    // An inactive sample still stores its quiet-hours flag, but it must not move lastActiveAt.
    activity::record(f.brain, ActivitySample{.minutes = 1, .active = false, .quietHoursOn = true});
    EXPECT_EQ(f.brain.household.lastActiveAt, earlier);
    f.advance(15.5 * 3600); // 03:30
    activity::record(f.brain, ActivitySample{.minutes = 2, .active = true, .dark = true});
    // The later, lower count of 3 must not replace the 5.
    activity::record(f.brain, fact::MeetingsToday{5});
    activity::record(f.brain, fact::MeetingsToday{3});
    // 03:30 still belongs to the day that began before midnight, so both minutes land in the day 1
    // record and also count as after 10 PM.
    const DayActivity& today = *f.brain.household.activityFor(1);
    EXPECT_TRUE(today.quietHoursOn);
    EXPECT_TRUE(today.activeAfterMidnight);
    EXPECT_EQ(today.activeAfter10PM, 2);
    EXPECT_EQ(today.darkMinutes, 2);
    EXPECT_EQ(today.meetings, 5);
    EXPECT_EQ(today.weekday, 2) << "the pet day began on a Monday";
}

TEST(LearnedTraits, ThreeLateNightsTeachANightOwlOnlyEveryThirdDay) {
    BrainFixture f;
    const auto a = f.add("Ash");
    for (int d = 2; d <= 4; ++d) f.brain.household.activity.push_back(DayActivity{.day = d, .activeAfterMidnight = true});
    f.brain.household.activity.push_back(DayActivity{.day = 5, .activeBefore7 = true});
    f.brain.household.day = 5;
    EXPECT_EQ(activity::qualifyingLearnedTraits(f.brain.household), std::vector<LearnedID>{LearnedID::nightOwl})
        << "today's activity is never counted";
    bool learned = false;
    // The day of learning is not fixed here, so the loop tries one day after another until events
    // come back. The steps below count from lastLearnedDay for the same reason.
    for (int d = 5; d < 40 && !learned; ++d) {
        f.brain.household.day = d;
        learned = !activity::evaluateLearnedTraits(f.brain).empty();
    }
    ASSERT_TRUE(learned);
    const int on = f.pet(a).lastLearnedDay.value();
    EXPECT_TRUE(f.pet(a).hasLearned(LearnedID::nightOwl));
    const auto memory = std::ranges::find_if(f.brain.household.memories,
                                             [](const Memory& m) { return m.kind == MemoryKind::learned; });
    ASSERT_NE(memory, f.brain.household.memories.end());
    EXPECT_EQ(memory->params.at("trait"), "Night owl");
    f.brain.household.activity.push_back(DayActivity{.day = on, .activeBefore7 = true});
    f.brain.household.activity.push_back(DayActivity{.day = on + 1, .activeBefore7 = true});
    f.brain.household.day = on + 2;
    EXPECT_TRUE(activity::evaluateLearnedTraits(f.brain).empty()) << "too soon after the last one";
}

TEST(Diaries, PagesKeepTheFourMostSalientInRecordedOrder) {
    BrainFixture f;
    const auto a = f.add("Ash");
    f.brain.household.day = 2;
    for (double s : {0.2, 0.9, 0.5, 0.5, 0.1})
        f.brain.remember(a, MemoryKind::talk, {a}, "s" + std::to_string(s), {}, s);
    // Salience 1.0 would win a place among the four, yet this kind of memory stays off the page.
    f.brain.remember(a, MemoryKind::brb, {a}, "brb", {}, 1.0);
    const auto page = diaryEntry(f.brain.household, a, 2);
    ASSERT_TRUE(page);
    std::vector<std::string> lines;
    for (const DiaryLine& line : page->lines) lines.push_back(line.templateText);
    // Of the five talks, 0.1 is the least salient and falls out. The rest keep the order of
    // recording, so 0.2 stands before 0.9.
    EXPECT_EQ(lines, (std::vector<std::string>{"s" + std::to_string(0.2), "s" + std::to_string(0.9),
                                               "s" + std::to_string(0.5), "s" + std::to_string(0.5)}));
    EXPECT_FALSE(diaryEntry(f.brain.household, a, 0)) << "before the pet joined";
}

TEST(Diaries, OpeningAndClosingComeFromTheIdsLastBytes) {
    BrainFixture f;
    Pet pet = adoption::makePet(f.brain, "Ash", Kind::cat, "tabby");
    // The id is replaced before addPet, because the page is looked up by it and fixed bytes make
    // the opening and closing numbers repeatable.
    std::array<std::uint8_t, 16> bytes{};
    bytes[14] = 0x10;
    bytes[15] = 0x20;
    pet.id = core::Uuid(bytes);
    adoption::addPet(f.brain, pet, true);
    const auto page = diaryEntry(f.brain.household, pet.id, 5);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->opening, 576);
    EXPECT_EQ(page->closing, 589);
}

TEST(Diaries, WritingKeepsNinetyPagesInDayOrderAndDropsLeavers) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bea");
    // One day more than is kept: writing day 91 pushes out day 1, which leaves days 2 to 91.
    for (int d = 1; d <= 91; ++d) writeDiaries(f.brain.household, d, true);
    const auto pages = diary(f.brain.household, a);
    ASSERT_EQ(pages.size(), 90u);
    EXPECT_EQ(pages.front().day, 91) << "newest first";
    EXPECT_EQ(pages.back().day, 2);
    // Only neighbours of the same pet are compared, so the order between pets is left open.
    EXPECT_TRUE(std::ranges::is_sorted(*f.brain.household.diaries, [](const DiaryEntry& x, const DiaryEntry& y) {
        return x.pet == y.pet && x.day < y.day;
    }));
    // With zida emptied, the next write drops the remaining pages, and diaries ends up unset
    // rather than as an empty list.
    f.brain.household.zida.clear();
    writeDiaries(f.brain.household, 92, false);
    EXPECT_FALSE(f.brain.household.diaries) << "nothing is left";
    (void)b;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
