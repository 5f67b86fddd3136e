#include "helpers/plans/SchoolPlan.hpp"
#include "ui/fixtures/BerlinDays.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/planner/PlannerViews.hpp"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using helpers::SchoolPlan;

using test::berlin;

core::Date on(int day, int hour = 0, int minute = 0) { return test::inBerlin(2026, 12, day, hour, minute); }

// The plan the window reads and stores, kept here as the planner service keeps it, with a count
// of stores; the moment is Monday 14 December 2026, 15:20 in Berlin.
struct PlannerDesk {
    SchoolPlan plan;
    int stores = 0;
    std::vector<std::string> opened;
    PlannerModel model{port()};

    PlannerModel::Port port() {
        return {.plan = [this] { return plan; },
                .storePlan = [this](SchoolPlan changed) { plan = std::move(changed); ++stores; },
                .now = [] { return on(14, 15, 20); },
                .calendar = [] { return berlin(); },
                .calendarTag = [](const std::optional<std::string>& source) {
                    return source && source->starts_with(SchoolPlan::linkSourcePrefix) ? std::optional<std::string>("Canvas")
                                                                                       : std::nullopt;
                },
                .openLink = [this](const std::string& link) { opened.push_back(link); }};
    }
};

struct Look {
    render::AppearanceChoice appearance;
    bool rightToLeft;
    std::string name;
};

struct PlannerWindow : ::testing::TestWithParam<Look> {
    // Before the screen, so the window goes first.
    PlannerDesk d;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};
    ~PlannerWindow() override {
        screen.window = nullptr;
        screen.router.close("planner");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QQuickWindow* open(PlanTab tab = PlanTab::week) {
        PlannerViews::registerWith(screen.router, d.model);
        screen.router.openPlanner(tab);
        screen.window = screen.router.window("planner");
        if (screen.window) screen.settle();
        return screen.window;
    }
    void keep(const std::string& what) { screen.keep("planner-" + what + "-" + GetParam().name); }
    void type(const QString& text) {
        for (const QChar c : text) QTest::keyClick(screen.window, c.toLatin1());
        screen.settle();
    }
    QString textOf(const QString& name, QQuickItem* under = nullptr) {
        QQuickItem* item = screen.find(name, under);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    static QString id(const core::Uuid& uuid) { return QString::fromStdString(uuid.text()); }
};

TEST_P(PlannerWindow, EachTabShowsUnderTheHeaderWithTheFooterBelow) {
    d.plan.classes = {{.id = core::Uuid::random(), .name = "Maths", .room = "B12", .color = "#4F7CFF", .weekdays = {2, 4},
                       .start = "09:00", .end = "10:30"},
                      {.id = core::Uuid::random(), .name = "Art", .color = "#DB2777", .weekdays = {3}, .start = "07:30",
                       .end = "16:01"}};
    d.plan.assignments = {{.id = core::Uuid::random(), .title = "Essay", .classID = d.plan.classes[0].id, .due = on(15, 9)},
                          {.id = core::Uuid::random(), .title = "Late", .due = on(14, 8)},
                          {.id = core::Uuid::random(), .title = "Read", .due = on(10, 9), .done = true,
                           .source = "link:feed", .link = "https://school.example/read"}};
    d.plan.exams = {{.id = core::Uuid::random(), .title = "Finals", .at = on(17, 10), .minutes = 90, .room = "Hall"},
                    {.id = core::Uuid::random(), .title = "Quiz", .at = on(18, 10), .minutes = 30}};
    d.plan.terms = {{.id = core::Uuid::random(), .name = "Winter", .start = on(1), .end = on(20)}};
    ASSERT_TRUE(open());
    const char* tabs[] = {"week", "assignments", "exams", "calendar", "terms"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(screen.click(QStringLiteral("segment-%1").arg(i), Qt::LeftButton, screen.find("plannerTabs")));
        EXPECT_NE(screen.find(QStringLiteral("tab-") + tabs[i]), nullptr) << tabs[i];
        EXPECT_NE(screen.find("plannerFooter"), nullptr) << "the footer shows under " << tabs[i];
        keep(tabs[i]);
    }
    EXPECT_EQ(d.stores, 0) << "looking stores nothing";

    screen.click("segment-1", Qt::LeftButton, screen.find("plannerTabs"));
    EXPECT_NE(screen.find("group:Overdue"), nullptr);
    EXPECT_NE(screen.find("group:Tomorrow"), nullptr);
    EXPECT_EQ(screen.find("group:Today"), nullptr);
    EXPECT_EQ(screen.find("assignmentHint"), nullptr);
    ASSERT_TRUE(screen.click("openLink", Qt::LeftButton, screen.find("assignment:" + id(d.plan.assignments[2].id))));
    EXPECT_EQ(d.opened, std::vector<std::string>{"https://school.example/read"});

    screen.click("segment-2", Qt::LeftButton, screen.find("plannerTabs"));
    EXPECT_EQ(textOf("badge", screen.find("exam:" + id(d.plan.exams[0].id))), "3 d");
    EXPECT_EQ(textOf("badge", screen.find("exam:" + id(d.plan.exams[1].id))), "4 d");
}

TEST_P(PlannerWindow, AClassIsAddedInItsSheetWithReturnAndAnEditIsDroppedWithEscape) {
    ASSERT_TRUE(open());
    EXPECT_NE(screen.find("classHint"), nullptr);
    ASSERT_TRUE(screen.click("addClass"));
    ASSERT_NE(screen.find("classEditor"), nullptr);
    EXPECT_EQ(textOf("editorTitle"), "New class");
    EXPECT_EQ(screen.find("delete"), nullptr);
    EXPECT_FALSE(screen.find("save")->isEnabled()) << "no name yet";
    screen.key(Qt::Key_Return);
    EXPECT_NE(screen.find("classEditor"), nullptr) << "Return does nothing while Save is disabled";
    type(QStringLiteral("Maths"));
    ASSERT_TRUE(screen.click("day:6"));
    ASSERT_TRUE(screen.click("swatch:Pink"));
    keep("class-editor");
    screen.key(Qt::Key_Return);
    EXPECT_EQ(screen.find("classEditor"), nullptr);
    ASSERT_EQ(d.plan.classes.size(), 1U);
    EXPECT_EQ(d.plan.classes[0].name, "Maths");
    EXPECT_EQ(d.plan.classes[0].weekdays, (std::vector<std::int64_t>{2, 6}));
    EXPECT_EQ(d.plan.classes[0].color, "#DB2777");
    EXPECT_EQ(d.stores, 1);
    EXPECT_EQ(screen.find("classHint"), nullptr);

    const QString block = "block:" + id(d.plan.classes[0].id) + ":1";
    ASSERT_TRUE(screen.click(block)) << "Friday's block";
    EXPECT_EQ(textOf("editorTitle"), "Edit class");
    EXPECT_NE(screen.find("delete"), nullptr);
    type(QStringLiteral(" and more"));
    screen.key(Qt::Key_Escape);
    EXPECT_EQ(screen.find("classEditor"), nullptr);
    EXPECT_EQ(d.plan.classes[0].name, "Maths");
    EXPECT_EQ(d.stores, 1);

    ASSERT_TRUE(screen.click(block));
    ASSERT_TRUE(screen.click("delete"));
    EXPECT_TRUE(d.plan.classes.empty());
    EXPECT_EQ(screen.find("classEditor"), nullptr);
}

TEST_P(PlannerWindow, WorkIsAddedTickedAndExamsCountedDown) {
    ASSERT_TRUE(open(PlanTab::assignments));
    EXPECT_NE(screen.find("tab-assignments"), nullptr) << "a home tile's tab";
    EXPECT_NE(screen.find("assignmentHint"), nullptr);
    ASSERT_TRUE(screen.click("addAssignment"));
    EXPECT_EQ(textOf("editorTitle"), "New assignment");
    type(QStringLiteral("Chapter 4"));
    ASSERT_TRUE(screen.click("kind:lab"));
    keep("assignment-editor");
    ASSERT_TRUE(screen.click("save"));
    ASSERT_EQ(d.plan.assignments.size(), 1U);
    EXPECT_EQ(d.plan.assignments[0].kind, "lab");
    EXPECT_EQ(d.plan.assignments[0].due, on(15, 9));
    const QString row = "assignment:" + id(d.plan.assignments[0].id);
    EXPECT_NE(screen.find(row, screen.find("group:Tomorrow")), nullptr);
    ASSERT_TRUE(screen.click("tick", Qt::LeftButton, screen.find(row)));
    EXPECT_TRUE(d.plan.assignments[0].done);
    EXPECT_NE(screen.find(row, screen.find("group:Done")), nullptr);
    EXPECT_EQ(d.stores, 2);

    ASSERT_TRUE(screen.click("segment-2", Qt::LeftButton, screen.find("plannerTabs")));
    ASSERT_TRUE(screen.click("addExam"));
    EXPECT_EQ(textOf("length"), "Length: 60 min");
    ASSERT_TRUE(screen.click("longer"));
    EXPECT_EQ(textOf("length"), "Length: 75 min");
    screen.key(Qt::Key_Escape);
    EXPECT_TRUE(d.plan.exams.empty()) << "Escape drops a new exam";
    ASSERT_TRUE(screen.click("addExam"));
    type(QStringLiteral("Midterm"));
    screen.key(Qt::Key_Return);
    ASSERT_EQ(d.plan.exams.size(), 1U);
    EXPECT_EQ(d.plan.exams[0].at, on(21, 15, 20));
    EXPECT_EQ(d.plan.exams[0].minutes, 60);
    EXPECT_EQ(textOf("badge", screen.find("exam:" + id(d.plan.exams[0].id))), "7 d");
    keep("exams");
}

TEST_P(PlannerWindow, TermsAreKeptInPlaceAndTheMonthMovesAndPicksADay) {
    ASSERT_TRUE(open(PlanTab::terms));
    ASSERT_TRUE(screen.click("addTerm"));
    ASSERT_TRUE(screen.click("addBreak"));
    ASSERT_EQ(d.plan.terms.size(), 2U);
    EXPECT_EQ(d.plan.terms[0].name, "Term");
    EXPECT_TRUE(d.plan.terms[1].isBreak);
    const QString term = "term:" + id(d.plan.terms[0].id);
    ASSERT_TRUE(screen.click("termNameInput", Qt::LeftButton, screen.find(term)));
    screen.key(Qt::Key_End);
    type(QStringLiteral("!"));
    EXPECT_EQ(d.plan.terms[0].name, "Term!") << "stored at each keystroke";
    ASSERT_TRUE(screen.click("termFromOn", Qt::LeftButton, screen.find(term)));
    EXPECT_EQ(d.plan.terms[0].start, on(15, 15, 20));
    keep("terms");
    ASSERT_TRUE(screen.click("removeTerm", Qt::LeftButton, screen.find("term:" + id(d.plan.terms[1].id))));
    ASSERT_EQ(d.plan.terms.size(), 1U);

    d.plan.exams = {{.id = core::Uuid::random(), .title = "Finals", .at = on(17, 10)}};
    ASSERT_TRUE(screen.click("segment-3", Qt::LeftButton, screen.find("plannerTabs")));
    EXPECT_EQ(textOf("monthTitle"), "December 2026");
    EXPECT_NE(screen.find("nothingOn"), nullptr);
    ASSERT_TRUE(screen.click("day:17"));
    EXPECT_EQ(screen.find("nothingOn"), nullptr);
    EXPECT_NE(screen.find("dayRow"), nullptr);
    keep("month");
    ASSERT_TRUE(screen.click("nextMonth"));
    EXPECT_EQ(textOf("monthTitle"), "January 2027");
    ASSERT_TRUE(screen.click("segment-4", Qt::LeftButton, screen.find("plannerTabs")));
    ASSERT_TRUE(screen.click("segment-3", Qt::LeftButton, screen.find("plannerTabs")));
    EXPECT_EQ(textOf("monthTitle"), "December 2026") << "the tab comes back at this month";
}

INSTANTIATE_TEST_SUITE_P(Looks, PlannerWindow,
                         ::testing::Values(Look{render::AppearanceChoice::light, false, "light"},
                                           Look{render::AppearanceChoice::dark, false, "dark"},
                                           Look{render::AppearanceChoice::light, true, "rtl"}),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
