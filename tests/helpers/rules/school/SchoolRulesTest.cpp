/*
 * Tests the school rules and the word matcher that decides which titles speak of an exam. Events,
 * reminders and planner entries go into a fixture's snapshot, study sessions into its state, and
 * pass returns the alerts for a given moment. Keys show what a rule treats as the same news: a
 * class, a due time, a day or a night. Two groups of exam cases also run under other shipped
 * languages to check the wording of the title. Passes on one fixture remember earlier ones, so
 * their order matters.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/school/ClassRule.hpp"
#include "helpers/rules/school/CramRule.hpp"
#include "helpers/rules/school/ExamRule.hpp"
#include "helpers/rules/school/HomeworkRule.hpp"
#include "helpers/rules/school/StudyRule.hpp"
#include "content/fixtures/ShippedLanguage.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

signals::CalendarEvent event(std::string id, std::string title, core::Date start, std::string calendar = "school") {
    return {.id = std::move(id), .title = std::move(title), .start = start, .end = start.adding(3600),
            .calendarID = std::move(calendar)};
}

TEST(ClassRule, TellsOfEachClassOnceWithinTheLeadTime) {
    RuleFixture lesson(std::make_unique<ClassRule>());
    // The calendars are given as a JSON array, and the raw string avoids escaping its quotes.
    lesson.options = {{"before", "15 min"}, {"calendars", R"(["school"])"}};
    // At 9:00 with 15 minutes of lead, an event starting this very moment is too late, one at
    // 9:15:00 is just in time and one at 9:15:01 is too early.
    lesson.snapshot.events = {event("now", "Now", clock(9, 0)), event("edge", "Edge", clock(9, 15)),
                              event("far", "Far", clock(9, 15, 1))};
    lesson.snapshot.planner = {event("art", "Art", clock(9, 14, 31), std::string(SchoolPlan::classCalendar)),
                               event("bio", "Bio", clock(9, 0, 29), std::string(SchoolPlan::classCalendar))};
    lesson.snapshot.planner[0].location = "Studio";
    const auto alerts = lesson.pass(clock(9, 0));
    // Calendar events come before planner classes, and the alerts are not sorted by time: bio
    // starts first and stands last.
    ASSERT_EQ(keysOf(alerts), (std::vector<std::string>{"class-edge", "class-art", "class-bio"}));
    // Art starts in 14 minutes and 31 seconds, which rounds to 15; bio starts in 29 seconds, which
    // rounds to 0.
    EXPECT_EQ(alerts[1].params, (TextMap{{"eventTitle", "Art"}, {"minutes", "15"}, {"location", "Studio"}}));
    EXPECT_EQ(alerts[2].params.at("minutes"), "0");
    EXPECT_EQ(alerts[2].validUntil, clock(9, 0, 29)) << "expires when the class begins";
    EXPECT_EQ(keysOf(lesson.pass(clock(9, 0, 5))), std::vector<std::string>{"class-far"}) << "the others were told";
}

signals::ReminderItem item(std::string id, core::Date due, std::string list = "school") {
    return {.id = id, .title = "Task " + id, .due = due, .listID = std::move(list), .listTitle = "School"};
}

TEST(HomeworkRule, WarnsOfWorkDueSoonAndNamesTomorrowsFromTheEveningHour) {
    RuleFixture hw(std::make_unique<HomeworkRule>());
    hw.options = {{"soon", "1 hour"}, {"at", "18:00"}, {"lists", "school"}};
    // Task c is due within the hour and carries the same list title, but its list id was not
    // chosen. Task t is beyond the hour and waits for the evening.
    hw.snapshot.reminders = {item("a", clock(17, 30, 30)), item("b", clock(17, 32, 30)), item("c", clock(17, 31), "home"),
                             item("t", clock(10, 0, 0, 1))};
    hw.snapshot.plannerDue = {item("plan", clock(9, 0, 0, 1), std::string(SchoolPlan::dueList))};
    const auto soon = hw.pass(clock(17, 30));
    // These keys end in the due time as Unix seconds, 1797615030 being 17:30:30. That is why a
    // task with a moved due time is told again below, while b stays silent.
    ASSERT_EQ(keysOf(soon), (std::vector<std::string>{"hw-soon-a-1797615030",
                                                      "hw-soon-b-1797615150"}));
    EXPECT_EQ(soon[0].card.body, "In 1 min");
    // Task b is due in 150 seconds, so 2.5 minutes read 2. Task a has 30 seconds left and reads 1,
    // not 0.
    EXPECT_EQ(soon[1].card.body, "In 2 min");
    EXPECT_EQ(soon[0].lineKey, "helper.hw.soon");
    EXPECT_EQ(soon[0].params.at("stage"), "soon");

    hw.snapshot.reminders[0].due = clock(17, 50);
    EXPECT_EQ(hw.pass(clock(17, 31)).size(), 1U) << "a moved due time is new";
    EXPECT_TRUE(hw.pass(clock(17, 59)).empty());
    // Idling for 600 seconds counts as away here and 540 does not. The silent pass leaves the
    // evening's alerts unspent.
    hw.snapshot.idleSeconds = 600;
    EXPECT_TRUE(hw.pass(clock(18, 0)).empty()) << "away";
    hw.snapshot.idleSeconds = 540;
    EXPECT_EQ(keysOf(hw.pass(clock(18, 0))), (std::vector<std::string>{"hw-t", "hw-plan"}))
        << "the plan's assignments whatever lists are chosen";
}

TEST(StudyRule, SpeaksAtTheStartOfTheSessionEachRoundAndEachBreak) {
    RuleFixture study(std::make_unique<StudyRule>());
    // Without a focus session there is nothing to speak of.
    EXPECT_TRUE(study.pass(clock(9, 0)).empty());
    study.state.focus = HelperState::Focus{.startedAt = clock(9, 0), .endsAt = clock(9, 25), .isStudy = true,
                                           .round = 1, .rounds = 4};
    const auto start = study.pass(clock(9, 0));
    ASSERT_EQ(start.size(), 1U);
    EXPECT_EQ(start[0].lineKey, "study.start");
    EXPECT_EQ(start[0].params.at("round"), "1");
    // The pause changes neither the round nor the break, which are what the rule speaks about.
    study.state.focus->pausedAt = clock(9, 10);
    EXPECT_TRUE(study.pass(clock(9, 10)).empty()) << "a pause says nothing";
    study.state.focus->pausedAt.reset();
    // The break belongs to the same session and round. The change of onBreak is enough for a new
    // alert, with a button to end the session.
    study.state.focus->onBreak = true;
    study.state.focus->endsAt = clock(9, 30);
    const auto pause = study.pass(clock(9, 25));
    ASSERT_EQ(pause.size(), 1U);
    EXPECT_EQ(pause[0].lineKey, "study.break");
    EXPECT_EQ(pause[0].card.title, "Break: round 1 of 4 done");
    ASSERT_EQ(pause[0].card.actions.size(), 1U);
    EXPECT_EQ(pause[0].card.actions[0].id, "end");
    // Round and rounds are as before and only the times are new, so the start must be part of what
    // the rule remembers. Otherwise a second session would begin in silence.
    study.state.focus = HelperState::Focus{.startedAt = clock(10, 0), .endsAt = clock(10, 25), .isStudy = true,
                                           .round = 1, .rounds = 4};
    EXPECT_EQ(study.pass(clock(10, 0)).size(), 1U) << "a new session with the same numbers";
    study.state.focus->isStudy = false;
    // A new round would be news in a study session, so the silence comes from isStudy.
    study.state.focus->round = 2;
    EXPECT_TRUE(study.pass(clock(10, 30)).empty()) << "not a study session";
}

TEST(ExamRule, GivesAMorningNoticeOfTheNearestExam) {
    const struct {
        core::Date now;
        core::Date exam;
        std::optional<std::string> days;
    } cases[] = {
        {clock(6, 59), clock(15, 0, 0, 2), std::nullopt},
        {clock(7, 0), clock(15, 0, 0, 3), "3"},
        {clock(12, 59), clock(15, 0), "1"},
        {clock(13, 0), clock(15, 0), std::nullopt},
        {clock(9, 0), clock(15, 0, 0, 8), std::nullopt}, // beyond the window
    };
    // A new fixture per row, since the rule speaks once a day. The morning runs from 7:00 up to,
    // but not including, 13:00.
    for (const auto& c : cases) {
        RuleFixture exam(std::make_unique<ExamRule>());
        exam.options = {{"from", "7 days"}, {"keywords", "final"}};
        // "Finals week" starts a minute earlier and would be the nearest, but the keyword has to
        // match a whole word. Case does not matter, so FINAL matches.
        exam.snapshot.events = {event("e", "Physics FINAL", c.exam), event("no", "Finals week", c.exam.adding(-60))};
        const auto alerts = exam.pass(c.now);
        ASSERT_EQ(alerts.size(), c.days ? 1U : 0U) << c.now.secondsSince1970;
        // Rows without an alert end here, before the indexing.
        if (!c.days) continue;
        EXPECT_EQ(alerts[0].params.at("days"), *c.days);
        EXPECT_EQ(alerts[0].card.title, *c.days == "1" ? "Physics FINAL is tomorrow" : "Physics FINAL in 3 days");
        EXPECT_TRUE(exam.pass(c.now.adding(60)).empty()) << "once a day";
    }

    const struct {
        const char* language;
        const char* title;
    } tomorrow[] = {{"de", "Physics FINAL ist morgen"}, {"ja", "明日はPhysics FINAL"}, {"ru", "Physics FINAL — завтра"}};
    for (const auto& c : tomorrow) {
        // The object is named so that it lives until the end of the iteration. An unnamed
        // temporary would be destroyed before the rule runs.
        const content::test::ShippedLanguage shown(c.language);
        RuleFixture exam(std::make_unique<ExamRule>());
        exam.options = {{"from", "7 days"}, {"keywords", "final"}};
        exam.snapshot.events = {event("e", "Physics FINAL", clock(15, 0, 0, 1))};
        const auto alerts = exam.pass(clock(9, 0));
        ASSERT_EQ(alerts.size(), 1U) << c.language;
        EXPECT_EQ(alerts[0].card.title, c.title) << "the day before, in " << c.language;
    }

    // Further off, the card's own title counts the days in the language's forms.
    const struct {
        const char* language;
        const char* days;
        const char* title;
    } further[] = {{"ru", "3", "Physics FINAL через 3 дня"}, {"ru", "5", "Physics FINAL через 5 дней"},
                   {"ar", "2", "Physics FINAL بعد يومين"}};
    // No pass is made: only the card title in the rule's definition is read, so one fixture serves
    // the rows.
    const RuleFixture exam(std::make_unique<ExamRule>());
    for (const auto& c : further) {
        const content::test::ShippedLanguage shown(c.language);
        // The title is looked up in the current language first, and fill then puts in the values
        // and the form that suits the number of days.
        const std::string title = (*content::Localizer::current())(exam.definition.card.title);
        EXPECT_EQ(HelperContext::fill(title, {{"eventTitle", "Physics FINAL"}, {"days", c.days}}), c.title)
            << c.days << " days, in " << c.language;
    }

    RuleFixture nearest(std::make_unique<ExamRule>());
    nearest.options = {{"from", "7 days"}, {"keywords", ""}};
    // No title here has an exam word in it, so the planner's exam calendar is what makes Chem and
    // Bio exams. The art class is sooner but no exam, and Bio is nearer than Chem although it is
    // listed later.
    nearest.snapshot.planner = {event("late", "Chem", clock(9, 0, 0, 3), std::string(SchoolPlan::examCalendar)),
                                event("soon", "Bio", clock(9, 0, 0, 2), std::string(SchoolPlan::examCalendar)),
                                event("class", "Art", clock(9, 0, 0, 1), std::string(SchoolPlan::classCalendar))};
    // The key joins the exam's id with the day of the notice, so the same exam can be told of
    // again the next morning.
    EXPECT_EQ(keysOf(nearest.pass(clock(8, 0))), std::vector<std::string>{"exam-soon-2026-12-18"});
}

TEST(CramRule, SpeaksOnceANightWhenAnExamIsLessThanADayAway) {
    RuleFixture cram(std::make_unique<CramRule>());
    // The rehearsal starts exactly 24 hours after the pass at 3:59, and that still counts. At 4:00
    // it is even nearer, so the pass there is silent because the night is over, and it leaves the
    // night's alert unspent.
    cram.snapshot.events = {event("r", "Retest", clock(9, 0)), event("q", "Final rehearsal", clock(3, 59, 0, 1))};
    EXPECT_TRUE(cram.pass(clock(4, 0)).empty());
    EXPECT_EQ(keysOf(cram.pass(clock(3, 59))), std::vector<std::string>{"cram-2026-12-18"});
    EXPECT_TRUE(cram.pass(clock(3, 59, 30)).empty()) << "once a night";

    RuleFixture none(std::make_unique<CramRule>());
    // Both titles hold an exam word only as part of a longer word.
    none.snapshot.events = {event("r", "Retest", clock(9, 0)), event("w", "Finals week", clock(9, 0))};
    EXPECT_TRUE(none.pass(clock(1, 0)).empty());
}

// Builds a matcher for a single word and uses it once; the last cases below keep one matcher for
// several titles.
bool mentions(std::string_view title, std::string word) {
    return Mentions({std::move(word)}).in(title);
}

// A word must stand free on both sides: "Finals" fails after the word and "Retest" before it.
// Signs within the searched word are taken literally, so "([" is simply not found instead of being
// a broken pattern.
TEST(ContextQueries, MatchesWholeWordsOnly) {
    EXPECT_TRUE(mentions("Final rehearsal", "final"));
    EXPECT_FALSE(mentions("Finals week", "final"));
    EXPECT_FALSE(mentions("Retest", "test"));
    EXPECT_TRUE(mentions("C++ test (mock)", "test"));
    EXPECT_TRUE(mentions("Quiz: c++ basics", "quiz"));
    EXPECT_FALSE(mentions("anything", "(["));
    EXPECT_TRUE(mentions("Sync on v1.2 today", "v1.2"));
    EXPECT_TRUE(mentions("Intro to C++ exam", "c++"));
    EXPECT_TRUE(mentions("Team q&a", "q&a"));
    EXPECT_FALSE(mentions("Learn c++x", "c++"));
    // The text "a c" does occur here, but it begins inside "Alpha".
    EXPECT_FALSE(mentions("Alpha c++", "a c"));
    EXPECT_FALSE(mentions("Sync on v1x2 today", "v1.2")) << "a dot is only a dot";
    EXPECT_FALSE(mentions("Sync on v1 today", "v1|x")) << "a bar is only a bar";
    // Several words: any one of them, each whole, and the same matcher for title after title.
    const Mentions exams({"test", "final", "c++"});
    // "Finals" does not match, and the search goes on to TEST, which does.
    EXPECT_TRUE(exams.in("Finals week and a TEST"));
    EXPECT_FALSE(exams.in("Finals week"));
    EXPECT_FALSE(exams.in("Retest"));
    EXPECT_TRUE(exams.in("Final rehearsal"));
    // With no words to look for, nothing matches.
    EXPECT_FALSE(Mentions({}).in("Final test"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
