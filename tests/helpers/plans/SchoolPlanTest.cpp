/*
 * Checks the stored school plan: merging a calendar feed into its assignments, matching a course
 * to a class, removing a feed, looking up classes and the JSON form. A feed's assignment is
 * identified by its source together with its external id, and a merge compares the feed's current
 * items with the assignments already held under that source. The tests share a fixed now, because
 * whether work is past or still to come decides what a merge or removal may delete.
 */
#include "helpers/plans/SchoolPlan.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using Assignment = SchoolPlan::Assignment;
using FeedMerge = SchoolPlan::FeedMerge;

// Fixed, so that past and coming work do not shift with the day the tests run.
const core::Date now = core::Date::fromSeconds(1797595200);
const std::string source = "link:0f8e2c1a-0000-4000-8000-000000000001";

// Counts days of 86400 seconds. Negative values give past dates.
core::Date inDays(double days) {
    return now.adding(days * 86400);
}

// Without a course the item names no subject, so a merge has nothing to match a class by.
CalendarFeed::Item item(std::string uid, std::string title, double days, std::optional<std::string> course = {}) {
    return {.uid = std::move(uid), .title = std::move(title), .course = std::move(course), .due = inDays(days), .link = {}};
}

// Two classes, a hand-made assignment and one of another feed, which no merge may touch.
struct Plan {
    Plan() {
        // The ids are members declared further down, but they are initialised before this body
        // runs. The list is laid out to trip up matching: a blank name, which every text contains,
        // and "Maths club", which contains "Maths" as well.
        plan.classes = {{core::Uuid::random(), ""}, {maths, "Maths"}, {core::Uuid::random(), "Maths club"}, {history, "History"}};
        // These two survive every merge and removal and account for the 2 in the size checks. The
        // second has the external id "a", as one of the merged items does, so code that compared
        // the id without the source would change it.
        plan.assignments = {{.id = core::Uuid::random(), .title = "By hand", .due = inDays(1)},
                            {.id = core::Uuid::random(),
                             .title = "Other feed",
                             .due = inDays(1),
                             .source = "link:other",
                             .externalID = "a"}};
    }
    // Returns a pointer into the assignments, which a later merge can invalidate by adding or
    // erasing. Look the item up again after each merge instead of keeping the pointer.
    const Assignment* find(const std::string& uid) const {
        for (const auto& a : plan.assignments)
            if (a.source == source && a.externalID == uid) return &a;
        return nullptr;
    }
    core::Uuid maths = core::Uuid::random();
    core::Uuid history = core::Uuid::random();
    SchoolPlan plan;
};

TEST(SchoolPlan, MergingAddsUpdatesAndWithdrawsOnlyTheFeedsOpenComingWork) {
    Plan p;
    // Each item has a part: "a" matches a class, "b" has a course without a class, "c" will be
    // marked done, "d" is already past and "e" is missing from the next feed.
    const std::vector<CalendarFeed::Item> first = {item("a", "Worksheet", 1, "MATHS 101"), item("b", "Essay", 2, "Art"),
                                                   item("c", "Done one", 3), item("d", "Past one", -1), item("e", "Gone", 4)};
    // The counts are added, updated and withdrawn. Past items are added as well, hence 5, and
    // merging the same feed again must change nothing.
    EXPECT_EQ(p.plan.merge(first, source, "School", now), (FeedMerge{5, 0, 0}));
    EXPECT_EQ(p.plan.merge(first, source, "School", now), (FeedMerge{0, 0, 0}));
    ASSERT_NE(p.find("a"), nullptr);
    EXPECT_EQ(p.find("a")->classID, p.maths);
    // Notes join the feed's label and the course with a middle dot. With no course the label
    // stands alone.
    EXPECT_EQ(p.find("a")->notes, "School \u00B7 MATHS 101");
    EXPECT_EQ(p.find("b")->classID, std::nullopt);
    EXPECT_EQ(p.find("b")->notes, "School \u00B7 Art");
    EXPECT_EQ(p.find("c")->notes, "School");

    for (auto& a : p.plan.assignments) {
        if (a.externalID == "c" && a.source == source) a.done = true;
        if (a.externalID == "b" && a.source == source) a.classID = p.history; // moved by the user
    }
    const std::vector<CalendarFeed::Item> second = {item("a", "Worksheet 2", 1, "History"), item("b", "Essay", 2, "Art")};
    // "a" has a new title and course and counts as the one update. "b" keeps the class the user
    // chose and counts as unchanged. "e" is withdrawn, while "c" and "d" are missing from the feed
    // too but stay.
    EXPECT_EQ(p.plan.merge(second, source, "School", now), (FeedMerge{0, 1, 1}));
    EXPECT_EQ(p.find("a")->title, "Worksheet 2");
    EXPECT_EQ(p.find("a")->classID, p.history);
    EXPECT_EQ(p.find("a")->notes, "School \u00B7 MATHS 101"); // notes stay as first written
    EXPECT_EQ(p.find("b")->classID, p.history);                // no class matches "Art": the user's stays
    EXPECT_NE(p.find("c"), nullptr);                           // done
    EXPECT_NE(p.find("d"), nullptr);                           // past
    EXPECT_EQ(p.find("e"), nullptr);

    // An empty feed withdraws what is still open and to come, here "a" and "b". "c" and "d"
    // remain, and with the two foreign assignments that makes 4.
    EXPECT_EQ(p.plan.merge({}, source, "School", now), (FeedMerge{0, 0, 2}));
    EXPECT_EQ(p.plan.feedCount(source), 2);
    EXPECT_EQ(p.plan.feedCount("link:other"), 1);
    EXPECT_EQ(p.plan.assignments.size(), 4u);
}

TEST(SchoolPlan, MatchesAClassByNameInAnyLetterCase) {
    Plan p;
    const struct {
        // The name may be contained either way round: "AP Maths 2" holds the class name, and
        // "math" is held by it. "math" also fits "Maths club", but the class listed earlier wins.
        // "Chemistry" shows that the blank name matches nothing.
        std::string course;
        std::optional<core::Uuid> id;
    } cases[] = {{"maths", p.maths}, {"AP Maths 2", p.maths}, {"math", p.maths}, {"history", p.history},
                 {"Chemistry", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(p.plan.matchClass(c.course), c.id) << c.course;
}

TEST(SchoolPlan, RemovingAFeedCanKeepFinishedAndPastWork) {
    for (const bool keep : {true, false}) {
        // A fresh plan for each round, because the removal changes it.
        Plan p;
        (void)p.plan.merge({item("open", "Open", 1), item("done", "Done", 1), item("past", "Past", -1)}, source,
                           "School", now);
        for (auto& a : p.plan.assignments)
            if (a.externalID == "done" && a.source == source) a.done = true;
        // Open coming work goes in both rounds. With keep set, the finished and the past item
        // stay, so the plan holds 2 + 2 assignments, otherwise just the two that belong elsewhere.
        p.plan.removeFeed(source, keep, now);
        EXPECT_EQ(p.plan.feedCount(source), keep ? 2 : 0);
        EXPECT_EQ(p.find("open"), nullptr);
        EXPECT_EQ(p.plan.assignments.size(), (keep ? 2u : 0u) + 2u);
    }
}

TEST(SchoolPlan, IsEmptyWithTermsAloneAndFindsAClassById) {
    Plan p;
    // Terms say when classes may be held but are no content themselves, so a single exam is what
    // makes the plan count as filled.
    SchoolPlan terms{.terms = {{.id = core::Uuid::random(), .name = "Autumn"}}};
    EXPECT_TRUE(terms.isEmpty());
    terms.exams.push_back({.id = core::Uuid::random(), .title = "Midterm"});
    EXPECT_FALSE(terms.isEmpty());

    // Gives two classes one id, to pin down which of them a lookup returns.
    p.plan.classes.push_back({.id = p.maths, .name = "Second maths"});
    EXPECT_EQ(p.plan.schoolClass(std::nullopt), nullptr);
    EXPECT_EQ(p.plan.schoolClass(core::Uuid::random()), nullptr);
    ASSERT_NE(p.plan.schoolClass(p.maths), nullptr);
    EXPECT_EQ(p.plan.schoolClass(p.maths)->name, "Maths") << "the first of two with one id";
}

TEST(SchoolPlan, IsStoredWithOptionalKeysLeftOutAndEveryOtherKeyRequired) {
    SchoolPlan plan;
    plan.classes = {{.id = core::Uuid::random(), .name = "Biology", .room = "B2", .teacher = "Ms Lee",
                     .color = "#4F7CFF", .weekdays = {2, 4}, .start = "09:00", .end = "10:00"}};
    // The quarter second must survive encoding, or the decoded plan would differ from this one.
    plan.assignments = {{.id = core::Uuid::random(), .title = "Read", .due = now.adding(0.25)}};
    plan.exams = {{.id = core::Uuid::random(), .title = "Quiz", .at = now, .minutes = 45, .room = ""}};
    plan.terms = {{.id = core::Uuid::random(), .name = "Spring", .start = now, .end = now.adding(86400), .isBreak = true}};
    const auto text = core::encodeText(plan);
    ASSERT_TRUE(text.has_value());
    // An unset optional is left out as a key, not written as null.
    EXPECT_EQ(text->find("\"source\""), std::string::npos);
    EXPECT_EQ(text->find("\"classID\""), std::string::npos);
    EXPECT_EQ(core::decodeText<SchoolPlan>(*text), plan);

    const std::string id = "\"id\":\"" + core::Uuid::random().text() + "\"";
    // An empty list still has to be present, so the row without "terms" cannot be read. The
    // assignment without "classID" and "source" can, since those are optional, while the exam
    // without "room" cannot.
    const struct {
        std::string json;
        bool readable;
    } cases[] = {
        {R"({"classes":[],"assignments":[],"exams":[],"terms":[]})", true},
        {R"({"classes":[],"assignments":[],"exams":[]})", false},
        {R"({"classes":[],"assignments":[{)" + id + R"(,"title":"a","due":1,"notes":"","done":false,"kind":"homework"}],"exams":[],"terms":[]})",
         true},
        {R"({"classes":[],"assignments":[],"exams":[{)" + id + R"(,"title":"a","at":1,"minutes":5}],"terms":[]})",
         false},
    };
    for (const auto& c : cases) EXPECT_EQ(core::decodeText<SchoolPlan>(c.json).has_value(), c.readable) << c.json;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
