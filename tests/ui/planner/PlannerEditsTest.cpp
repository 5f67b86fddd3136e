/*
 * Checks the planner's editing rules on a bare SchoolPlan, with no window. PlannerEdits makes new
 * records and saves, ticks or removes them in the plan, while the class, assignment and exam
 * editors decide what may be saved, how stored values are named and how far a length can go. A new
 * class, assignment or exam stands outside the plan until it is saved; addTerm, by contrast,
 * writes straight into it. Dates are built and counted in Berlin time, so the results do not hang
 * on the machine's own zone.
 */
#include "ui/fixtures/BerlinDays.hpp"
#include "ui/planner/AssignmentEditor.hpp"
#include "ui/planner/ClassEditor.hpp"
#include "ui/planner/ExamEditor.hpp"
#include "ui/planner/PlannerEdits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using helpers::SchoolPlan;

using test::berlin;

// A moment in Berlin time; the parts left out are zero, so at(2026, 12, 1, 9) is nine o'clock
// sharp.
core::Date at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return test::inBerlin(year, month, day, hour, minute, second);
}

// The class names in the plan's own order, so that one comparison checks both what is there and
// where.
std::vector<std::string> names(const SchoolPlan& plan) {
    std::vector<std::string> out;
    for (const auto& c : plan.classes) out.push_back(c.name);
    return out;
}

TEST(PlannerEdits, ASavedRecordKeepsItsPlaceAndANewOneGoesLast) {
    SchoolPlan plan;
    auto maths = PlannerEdits::newClass();
    maths.name = "Maths";
    auto art = PlannerEdits::newClass();
    art.name = "Art";
    PlannerEdits::save(plan, maths);
    PlannerEdits::save(plan, art);
    // The id decides between replacing and adding: maths keeps its id under the new name, so the
    // save overwrites the first place and the plan still has two classes.
    maths.name = "Algebra";
    PlannerEdits::save(plan, maths);
    EXPECT_EQ(names(plan), (std::vector<std::string>{"Algebra", "Art"}));
    EXPECT_TRUE(PlannerEdits::holds<SchoolPlan::SchoolClass>(plan, art.id));
    // The same id is looked for in the list of the type asked for, so a class is never found among
    // the exams.
    EXPECT_FALSE(PlannerEdits::holds<SchoolPlan::Exam>(plan, art.id));

    // Removing a class does not touch the work that points to it, so a classID may name a class
    // the plan no longer has.
    plan.assignments = {{.id = core::Uuid::random(), .title = "Essay", .classID = maths.id}};
    PlannerEdits::remove<SchoolPlan::SchoolClass>(plan, maths.id);
    EXPECT_EQ(names(plan), std::vector<std::string>{"Art"});
    EXPECT_EQ(plan.assignments[0].classID, maths.id) << "work keeps the deleted class's id";
    // Removing an unknown id must leave the whole plan equal to its copy, not just the classes.
    const SchoolPlan before = plan;
    PlannerEdits::remove<SchoolPlan::SchoolClass>(plan, core::Uuid::random());
    EXPECT_EQ(plan, before);
}

TEST(PlannerEdits, TicksTheFirstAssignmentWithTheId) {
    SchoolPlan plan;
    const auto id = core::Uuid::random();
    // Two assignments share one id on purpose: a tick must stop at the first match and not flip
    // both.
    plan.assignments = {{.id = id, .title = "a"}, {.id = id, .title = "b"}};
    PlannerEdits::toggleDone(plan, id);
    EXPECT_TRUE(plan.assignments[0].done);
    EXPECT_FALSE(plan.assignments[1].done);
    PlannerEdits::toggleDone(plan, id);
    EXPECT_FALSE(plan.assignments[0].done);
}

TEST(PlannerEdits, NewRecordsStartWhereTheAddButtonsSay) {
    // The 30th, with odd seconds, shows both the cut at a short month's end and that the time of
    // day is carried over.
    const core::Date now = at(2026, 11, 30, 15, 20, 10);
    SchoolPlan plan;
    PlannerEdits::addTerm(plan, false, now, berlin());
    PlannerEdits::addTerm(plan, true, now, berlin());
    ASSERT_EQ(plan.terms.size(), 2U);
    EXPECT_EQ(plan.terms[0].name, "") << "nothing to delete before typing a name";
    EXPECT_EQ(PlannerEdits::termName(plan.terms[0]), "Term");
    EXPECT_EQ(plan.terms[0].start, now);
    EXPECT_EQ(plan.terms[0].end, at(2027, 2, 28, 15, 20, 10)) << "three months on, the day cut to February's last";
    EXPECT_FALSE(plan.terms[0].isBreak);
    EXPECT_EQ(PlannerEdits::termName(plan.terms[1]), "Break");
    plan.terms[1].name = " \t";
    EXPECT_EQ(PlannerEdits::termName(plan.terms[1]), "Break") << "spaces are no name";
    plan.terms[1].name = "Easter";
    EXPECT_EQ(PlannerEdits::termName(plan.terms[1]), "Easter");
    // A break starts out one week long, where a term gets three months.
    EXPECT_EQ(plan.terms[1].end, at(2026, 12, 7, 15, 20, 10));
    EXPECT_TRUE(plan.terms[1].isBreak);
    // 31 January plus a month is cut to 28 February, and a negative count steps back over the turn
    // of the year.
    EXPECT_EQ(PlannerEdits::addingMonths(at(2026, 1, 31, 9), 1, berlin()), at(2026, 2, 28, 9));
    EXPECT_EQ(PlannerEdits::addingMonths(at(2026, 3, 1, 9), -3, berlin()), at(2025, 12, 1, 9));

    // New work is due at 09:00 on the next calendar day, whatever the time is now. Adding 24 hours
    // would give 15:20:10 here, and a fixed number of hours would miss 09:00 when the clocks
    // change.
    const auto work = PlannerEdits::newAssignment(now, berlin());
    EXPECT_EQ(work.due, at(2026, 12, 1, 9));
    EXPECT_EQ(work.kind, "homework");
    EXPECT_TRUE(work.title.empty() && !work.classID && !work.done && !work.source && !work.link);
    // Across the change to summer time tomorrow's 09:00 is still 09:00.
    EXPECT_EQ(PlannerEdits::newAssignment(at(2026, 3, 28, 23, 30), berlin()).due, at(2026, 3, 29, 9));

    // An exam, unlike an assignment, keeps the present time of day and moves one week on.
    const auto exam = PlannerEdits::newExam(now, berlin());
    EXPECT_EQ(exam.at, at(2026, 12, 7, 15, 20, 10));
    EXPECT_EQ(exam.minutes, 60);

    const auto schoolClass = PlannerEdits::newClass();
    // Weekdays count from 1 for Sunday, so 2 is Monday.
    EXPECT_EQ(schoolClass.weekdays, std::vector<std::int64_t>{2});
    EXPECT_EQ(schoolClass.color, "#4F7CFF");
    EXPECT_EQ(std::pair(schoolClass.start, schoolClass.end), std::pair(std::string("09:00"), std::string("10:00")));
    EXPECT_FALSE(ClassEditor::canSave(schoolClass)) << "not before it has a name";
}

TEST(PlannerEdits, AClassIsSavedWithANameADayAndAnEndAfterItsStart) {
    const auto made = [](std::string name, std::vector<std::int64_t> days, std::string start, std::string end) {
        return SchoolPlan::SchoolClass{.name = std::move(name), .weekdays = std::move(days), .start = std::move(start),
                                       .end = std::move(end)};
    };
    // The edges of the rule: spaces and tabs make no name, but a line break passes; some day must
    // be picked, though its number is not checked, so 9 passes; the end must be later than the
    // start, by a minute at least. "bad" sorts before "worse" as text and is still refused, so the
    // times have to be readable as times.
    const struct {
        SchoolPlan::SchoolClass schoolClass;
        bool saves;
    } cases[] = {
        {made("Maths", {2}, "09:00", "10:00"), true},  {made(" \t ", {2}, "09:00", "10:00"), false},
        {made(" Maths ", {2}, "09:00", "10:00"), true}, {made("\n", {2}, "09:00", "10:00"), true},
        {made("Maths", {}, "09:00", "10:00"), false},  {made("Maths", {9}, "09:00", "10:00"), true},
        {made("Maths", {2}, "09:00", "09:00"), false}, {made("Maths", {2}, "09:00", "08:59"), false},
        {made("Maths", {2}, "09:00", "09:01"), true},  {made("Maths", {2}, "bad", "worse"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassEditor::canSave(c.schoolClass), c.saves) << c.schoolClass.name;

    // Days keep the order of the clicks and are not sorted: 6 then 2 gives {6, 2}, 6 off leaves
    // {2}, and 6 on again gives {2, 6}.
    auto schoolClass = made("Maths", {}, "09:00", "10:00");
    ClassEditor::toggleDay(schoolClass, 6);
    ClassEditor::toggleDay(schoolClass, 2);
    EXPECT_EQ(schoolClass.weekdays, (std::vector<std::int64_t>{6, 2}));
    ClassEditor::toggleDay(schoolClass, 6);
    ClassEditor::toggleDay(schoolClass, 6);
    EXPECT_EQ(schoolClass.weekdays, (std::vector<std::int64_t>{2, 6})) << "a day switched off and on goes last";
    EXPECT_TRUE(PlannerEdits::blank("\t  "));
    EXPECT_FALSE(PlannerEdits::blank(" a "));
}

TEST(PlannerEdits, NamesColoursAndKindsExactlyAsStored) {
    // The match is exact, capitals and # included; a colour it does not know is called Slate.
    const std::pair<const char*, const char*> colours[] = {
        {"#4F7CFF", "Blue"}, {"#DB2777", "Pink"}, {"#0EA5E9", "Sky blue"}, {"#64748B", "Slate"},
        {"#db2777", "Slate"}, {"DB2777", "Slate"}, {"", "Slate"}};
    for (const auto& [colour, name] : colours) EXPECT_EQ(ClassEditor::colorName(colour), name) << colour;
    // An unknown kind, or a known one in other capitals, falls back to Homework.
    const std::pair<const char*, const char*> kinds[] = {
        {"lab", "Lab report"}, {"essay", "Essay"}, {"reading", "Reading"}, {"project", "Project"},
        {"homework", "Homework"}, {"Lab", "Homework"}, {"quiz", "Homework"}};
    for (const auto& [kind, label] : kinds) EXPECT_EQ(AssignmentEditor::kindLabel(kind), label) << kind;
}

TEST(PlannerEdits, TheLengthStepsByQuarterHoursBetweenFifteenAndThreeHundred) {
    // A step adds or takes 15 and the sum is then held between 15 and 300: 290 + 15 = 305 becomes
    // 300, and 900 - 15 = 885 does too. Odd lengths are not rounded to a quarter: 7 + 15 stays 22.
    const struct {
        std::int64_t minutes;
        int steps;
        std::int64_t result;
    } cases[] = {{60, 1, 75}, {60, -1, 45}, {15, -1, 15}, {300, 1, 300}, {290, 1, 300}, {7, 1, 22}, {900, -1, 300}};
    for (const auto& c : cases) EXPECT_EQ(ExamEditor::stepped(c.minutes, c.steps), c.result) << c.minutes;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
