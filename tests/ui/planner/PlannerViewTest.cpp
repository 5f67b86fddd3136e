/*
 * Tests the planner from its models up to its real window. The first tests use a PlannerDesk
 * alone: they call the card or the model and read the maps meant for the QML. The PlannerWindow
 * tests open the window over the same desk in three looks, then click and type, and check both
 * what is drawn and what reached d.plan. The desk stands in for the services around the planner:
 * d.stores counts writes, d.asked and d.opened record requests, and d.answer holds the callback of
 * a request until the test replies.
 */
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "core/fixtures/HeldClockStyle.hpp"
#include "ui/fixtures/IcuLocale.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PlannerDesk.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/planner/PlannerViews.hpp"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PlannerDesk;
using test::december;

// The outcome lies two maps deep in the card. With no notice the lookups give an empty map, so a
// title compared with it fails plainly.
QVariantMap outcomeOf(const CalendarLinksCard& card) { return card.card()["notice"].toMap()["outcome"].toMap(); }

TEST(CalendarLinksCard, ReadingOneLinkSaysHowItWentAndOfflineNothingStarts) {
    // The subtitle's "2 hours ago" is worded by locale, so the locale is held for the whole test.
    const test::IcuLocale english("en_US");
    PlannerDesk d;
    // Last read at 13:20, two hours before the desk's present time of 15:20.
    const app::CalendarLink link{.id = core::Uuid::random(), .host = "cal.example", .syncedAt = december(14, 13, 20),
                                 .name = "Maths feed"};
    d.links = {link};
    // The desk keeps the list of links and the ids it can still read apart. A link listed but not
    // held shows as a problem, as a later test does on purpose.
    d.held = {link.id};
    const QString id = QString::fromStdString(link.id.text());
    auto row = d.card.card()["rows"].toList()[0].toMap();
    EXPECT_EQ(row["subtitle"], "cal.example · 0 assignments · read 2 hours ago");
    EXPECT_FALSE(row["actions"].toList()[0].toMap()["disabled"].toBool());

    d.card.sync(id);
    EXPECT_EQ(outcomeOf(d.card)["title"], "Reading Maths feed…");
    // Takes the waiting callback out and leaves nothing in its place, so the next sync must bring
    // its own. nullopt means that the reading went well; a text is the reason it did not.
    std::exchange(d.answer, nullptr)(std::nullopt);
    EXPECT_EQ(outcomeOf(d.card)["title"], "Maths feed is up to date");
    EXPECT_EQ(d.card.card()["notice"].toMap()["highlight"], id);
    d.card.sync(id);
    std::exchange(d.answer, nullptr)("That calendar isn't connected.");
    EXPECT_EQ(outcomeOf(d.card)["title"], "Couldn't read Maths feed");
    EXPECT_EQ(outcomeOf(d.card)["detail"], "That calendar isn't connected.");

    // Offline stops both ways of reaching the network: adding a link, and the read action on a
    // link already there.
    d.online = false;
    d.card.setLink("https://cal.example/feed.ics");
    const auto offline = d.card.card();
    EXPECT_TRUE(offline["offline"].toBool());
    EXPECT_FALSE(offline["canAdd"].toBool()) << "no adding offline, even with a link typed";
    EXPECT_TRUE(offline["rows"].toList()[0].toMap()["actions"].toList()[0].toMap()["disabled"].toBool());
    d.online = true;
    d.card.setLink(" \t ");
    EXPECT_FALSE(d.card.card()["canAdd"].toBool()) << "spaces and tabs are no link";
    d.card.setLink("\n");
    EXPECT_TRUE(d.card.card()["canAdd"].toBool()) << "a line break is the planner's to refuse";

    // An id that fits no link asks no question, so there is nothing on screen that could be
    // confirmed.
    d.card.askDisconnect("not a link");
    EXPECT_TRUE(d.card.card()["disconnecting"].isNull());
    d.card.askDisconnect(id);
    d.card.dismissQuestion();
    EXPECT_EQ(d.links.size(), 1U) << "dismissed: the link stays";
    d.card.askDisconnect(id);
    // false means that the assignments are not kept, which the desk sees as "remove"; the other
    // answer is seen as "keep".
    d.card.disconnect(false);
    EXPECT_EQ(d.asked.back(), "remove " + link.id.text());
    EXPECT_EQ(outcomeOf(d.card)["detail"], "Kobble forgot the link and took its assignments out.");
}

TEST(PlannerModel, DatesNoCalendarPlacesAreDrawnNotTrusted) {
    PlannerDesk d;
    // 1e300 seconds lies far beyond what a calendar can turn into a day, in either direction. Such
    // work still needs a group and a badge, and the month must still draw.
    d.plan.assignments = {{.id = core::Uuid::random(), .title = "Far", .due = core::Date::fromSeconds(1e300)}};
    d.plan.exams = {{.id = core::Uuid::random(), .title = "Ancient", .at = core::Date::fromSeconds(-1e300)}};
    const auto rows = d.model.assignments()["rows"].toList();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toMap()["group"], "Later");
    EXPECT_EQ(d.model.exams()["rows"].toList()[0].toMap()["badge"], "\u2713") << "long past";
    EXPECT_FALSE(d.model.month(d.model.thisMonth(), d.model.today())["day"].toMap()["nothing"].toBool() &&
                 d.model.month(d.model.thisMonth(), d.model.today())["cells"].toList().isEmpty());
    // The editor has no clock time to show for this date and falls back to 00:00. A day's step has
    // nothing to count from, so the draft keeps the stored date and saving writes back exactly the
    // same value.
    d.model.edit("assignment", QString::fromStdString(d.plan.assignments[0].id.text()));
    EXPECT_EQ(d.model.draft()["whenClock"], "00:00");
    d.model.setDraft("whenDays", 1);
    EXPECT_TRUE(d.model.save()) << "saved as it was, its date untouched by the step";
    EXPECT_EQ(d.plan.assignments[0].due, core::Date::fromSeconds(1e300));
}

TEST(PlannerModel, APickedTimeIsStoredInTheTwentyFourHourForm) {
    PlannerDesk d;
    // The plan holds no class yet, so this starts a new one, with the usual 09:00 to 10:00 until
    // the times are set.
    d.model.edit("class", "");
    d.model.setDraft("name", "Maths");
    // The time field hands its hour and minute over unpadded, as it shows them.
    d.model.setDraft("end", "20:5");
    d.model.setDraft("start", "8:5");
    // The draft pads the time as soon as it is set, not at saving, so 20:5 already reads 20:05
    // here.
    EXPECT_EQ(d.model.draft()["end"], "20:05");
    ASSERT_TRUE(d.model.save());
    EXPECT_EQ(std::pair(d.plan.classes[0].start, d.plan.classes[0].end), std::pair(std::string("08:05"), std::string("20:05")));

    d.model.edit("exam", "");
    // whenTime changes the clock time alone; the day stays the one a new exam starts with, the
    // 21st, a week after the 14th.
    d.model.setDraft("whenTime", "20:5");
    d.model.setDraft("name", "Finals");
    ASSERT_TRUE(d.model.save());
    EXPECT_EQ(d.plan.exams[0].at, december(21, 20, 5)) << "a week on, at the picked time";
}

TEST(PlannerModel, ANewClassOffersItsDaysInTheTimetablesOrder) {
    // A default-built QLocale is a copy of the present default. That default belongs to the whole
    // process, so it is put back at the end for the tests that follow.
    const QLocale before;
    const std::pair<QLocale, QString> cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "Monday"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "Sunday"}};
    for (const auto& [locale, first] : cases) {
        // The locale and the clock style are set before the desk is built, so nothing in it can
        // have read the old first day of the week.
        QLocale::setDefault(locale);
        const core::test::HeldClockStyle style({.locale = locale.name().toStdString()});
        PlannerDesk d;
        d.model.edit("class", "");
        const auto chips = d.model.draft()["chips"].toList();
        // The timetable uses short names, so its first column is compared with the first three
        // letters: "Mon" for Monday.
        const auto columns = d.model.week(700, 400)["days"].toList();
        ASSERT_EQ(chips.size(), 7);
        ASSERT_EQ(columns.size(), 7);
        EXPECT_EQ(chips[0].toMap()["name"], first) << locale.name().toStdString();
        EXPECT_EQ(columns[0].toMap()["name"], first.left(3)) << "the timetable's first column";
    }
    QLocale::setDefault(before);
}

// One way to draw the window. The name ends up in the test's name and in the pictures' file names,
// so each must differ and use letters or digits.
struct Look {
    render::AppearanceChoice appearance;
    bool rightToLeft;
    std::string name;
};

// The real planner window over a desk of its own. The tests read the result on both sides: on the
// screen by object name, and in the desk by what was stored or asked.
struct PlannerWindow : ::testing::TestWithParam<Look> {
    // Before the screen, so the window goes first.
    PlannerDesk d;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};
    // Runs before the members go. The deferred deletes are sent by hand, as no event loop would
    // get to them in time, so the window is gone while the desk's model and card still exist.
    ~PlannerWindow() override {
        screen.window = nullptr;
        screen.router.close("planner");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The door takes the tab as text, the enum's own id. A test may close the planner and call
    // this again to start on another tab. Gives null when no window came up, so callers assert on
    // it.
    QQuickWindow* open(PlanTab tab = PlanTab::week) {
        PlannerViews::registerWith(screen.router, d.model, d.card);
        screen.router.door().open(app::windows::Planner{std::string(core::enumId(tab))});
        screen.window = screen.router.window("planner");
        if (screen.window) screen.settle();
        return screen.window;
    }
    void keep(const std::string& what) { screen.keep("planner-" + what + "-" + GetParam().name); }
    // Keys go to the window and from there to the item with the focus, so a test clicks a field
    // first or relies on the sheet having focused one. Letters outside Latin-1 cannot be sent this
    // way.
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
    d.aWeekOfSchool();
    ASSERT_TRUE(open());
    // In the order of the segments, since the index below picks the button and the name the page
    // it must show.
    const char* tabs[] = {"week", "assignments", "exams", "calendar", "terms"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(screen.click(QStringLiteral("segment-%1").arg(i), Qt::LeftButton, screen.find("plannerTabs")));
        EXPECT_NE(screen.find(QStringLiteral("tab-") + tabs[i]), nullptr) << tabs[i];
        EXPECT_NE(screen.find("plannerFooter"), nullptr) << "the footer shows under " << tabs[i];
        keep(tabs[i]);
    }
    // Counted after all five tabs have been opened: drawing a page must not write the plan.
    EXPECT_EQ(d.stores, 0) << "looking stores nothing";

    screen.click("segment-1", Qt::LeftButton, screen.find("plannerTabs"));
    screen.window->resize(820, 1000); // the card and the whole list in one picture
    screen.settle();
    keep("assignments-whole");
    EXPECT_NE(screen.find("group:Overdue"), nullptr);
    EXPECT_NE(screen.find("group:Tomorrow"), nullptr);
    // A group with no work in it has no heading.
    EXPECT_EQ(screen.find("group:Today"), nullptr);
    EXPECT_EQ(screen.find("assignmentHint"), nullptr);
    // The desk records the address instead of opening a browser, so the click can be checked.
    ASSERT_TRUE(screen.click("openLink", Qt::LeftButton, screen.find("assignment:" + id(d.plan.assignments[2].id))));
    EXPECT_EQ(d.opened, std::vector<std::string>{"https://school.example/read"});

    screen.click("segment-2", Qt::LeftButton, screen.find("plannerTabs"));
    EXPECT_EQ(textOf("badge", screen.find("exam:" + id(d.plan.exams[0].id))), "3 d");
    EXPECT_EQ(textOf("badge", screen.find("exam:" + id(d.plan.exams[1].id))), "4 d");
}

TEST_P(PlannerWindow, AClassIsAddedInItsSheetWithReturnAndAnEditIsDroppedWithEscape) {
    ASSERT_TRUE(open());
    // The hint belongs to an empty timetable; it goes once the first class is saved.
    EXPECT_NE(screen.find("classHint"), nullptr);
    ASSERT_TRUE(screen.click("addClass"));
    ASSERT_NE(screen.find("classEditor"), nullptr);
    EXPECT_EQ(textOf("editorTitle"), "New class");
    EXPECT_EQ(screen.find("delete"), nullptr);
    EXPECT_FALSE(screen.find("save")->isEnabled()) << "no name yet";
    screen.key(Qt::Key_Return);
    EXPECT_NE(screen.find("classEditor"), nullptr) << "Return does nothing while Save is disabled";
    // Nothing is clicked before typing, so the sheet must open with the cursor in the name field.
    type(QStringLiteral("Maths"));
    // A new class already has Monday, day 2. This adds Friday to it, hence {2, 6} in the plan.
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

    // The class has a block on each of its two days; the one whose name ends in :1 is Friday's.
    const QString block = "block:" + id(d.plan.classes[0].id) + ":1";
    ASSERT_TRUE(screen.click(block)) << "Friday's block";
    EXPECT_EQ(textOf("editorTitle"), "Edit class");
    EXPECT_NE(screen.find("delete"), nullptr);
    // The typing changes the sheet's draft and not the plan, so Escape has nothing to undo: the
    // name and the number of stores stay as they were.
    type(QStringLiteral(" and more"));
    screen.key(Qt::Key_Escape);
    EXPECT_EQ(screen.find("classEditor"), nullptr);
    EXPECT_EQ(d.plan.classes[0].name, "Maths");
    EXPECT_EQ(d.stores, 1);

    ASSERT_TRUE(screen.click(block));
    // Delete acts at once, without a question, and closes the sheet as well.
    ASSERT_TRUE(screen.click("delete"));
    EXPECT_TRUE(d.plan.classes.empty());
    EXPECT_EQ(screen.find("classEditor"), nullptr);
}

// A class's room is not the pets' room, nor an assignment's notes the notes friends send.
TEST_P(PlannerWindow, AClassRoomAndAnAssignmentsNotesAreWordsOfTheirOwn) {
    // Russian has separate words where English says "room" or "notes" for both meanings, so a text
    // borrowed from the pets would show here.
    const content::test::ShippedLanguage russian("ru");
    ASSERT_TRUE(open());
    ASSERT_TRUE(screen.click("addClass"));
    QQuickItem* room = screen.find("room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->property("placeholder").toString().toStdString(), "Кабинет");
    screen.key(Qt::Key_Escape);
    // Closed first, so that the next open starts a fresh window on the other tab.
    screen.router.close("planner");
    ASSERT_TRUE(open(PlanTab::assignments));
    ASSERT_TRUE(screen.click("addAssignment"));
    EXPECT_EQ(textOf("notesLabel").toStdString(), "Заметки");
}

TEST_P(PlannerWindow, WorkIsAddedTickedAndExamsCountedDown) {
    ASSERT_TRUE(open(PlanTab::assignments));
    EXPECT_NE(screen.find("tab-assignments"), nullptr) << "a home tile's tab";
    EXPECT_NE(screen.find("assignmentHint"), nullptr);
    ASSERT_TRUE(screen.click("addAssignment"));
    type(QStringLiteral("Dropped"));
    screen.key(Qt::Key_Escape);
    EXPECT_EQ(screen.find("assignmentEditor"), nullptr);
    EXPECT_TRUE(d.plan.assignments.empty()) << "Escape drops a new assignment";
    ASSERT_TRUE(screen.click("addAssignment"));
    EXPECT_EQ(textOf("editorTitle"), "New assignment");
    EXPECT_EQ(screen.find("delete"), nullptr);
    screen.key(Qt::Key_Return);
    EXPECT_NE(screen.find("assignmentEditor"), nullptr) << "no title: Return does nothing";
    type(QStringLiteral("Chapter 4"));
    ASSERT_TRUE(screen.click("kind:lab"));
    keep("assignment-editor");
    ASSERT_TRUE(screen.click("save"));
    ASSERT_EQ(d.plan.assignments.size(), 1U);
    EXPECT_EQ(d.plan.assignments[0].kind, "lab");
    // The desk's today is 14 December, so new work is due on the 15th at 09:00 and falls under
    // Tomorrow.
    EXPECT_EQ(d.plan.assignments[0].due, december(15, 9));
    const QString row = "assignment:" + id(d.plan.assignments[0].id);
    ASSERT_NE(screen.find(row), nullptr);
    EXPECT_EQ(screen.find(row)->property("group").toString(), "Tomorrow");
    ASSERT_TRUE(screen.click("tick", Qt::LeftButton, screen.find(row)));
    EXPECT_TRUE(d.plan.assignments[0].done);
    // Being done outweighs the due date: the row changes group though it is still due tomorrow.
    EXPECT_EQ(screen.find(row)->property("group").toString(), "Done");
    EXPECT_EQ(d.stores, 2);
    // Edited and saved with Return, a done assignment stays done.
    ASSERT_TRUE(screen.click("edit", Qt::LeftButton, screen.find(row)));
    EXPECT_EQ(textOf("editorTitle"), "Edit assignment");
    // Moves the cursor behind the old title, so that the "!" is added to it and replaces nothing.
    screen.key(Qt::Key_End);
    type(QStringLiteral("!"));
    screen.key(Qt::Key_Return);
    EXPECT_EQ(d.plan.assignments[0].title, "Chapter 4!");
    // done has no control in this edit, so saving must carry it over from the stored assignment
    // rather than start from a new one.
    EXPECT_TRUE(d.plan.assignments[0].done);
    EXPECT_EQ(d.plan.assignments[0].kind, "lab");

    ASSERT_TRUE(screen.click("segment-2", Qt::LeftButton, screen.find("plannerTabs")));
    ASSERT_TRUE(screen.click("addExam"));
    EXPECT_EQ(textOf("length"), "Length: 60 min");
    // One press adds a quarter of an hour. Escape then throws the 75 minutes away with the draft,
    // and the next new exam starts at 60 again.
    ASSERT_TRUE(screen.click("longer"));
    EXPECT_EQ(textOf("length"), "Length: 75 min");
    screen.key(Qt::Key_Escape);
    EXPECT_TRUE(d.plan.exams.empty()) << "Escape drops a new exam";
    ASSERT_TRUE(screen.click("addExam"));
    type(QStringLiteral("Midterm"));
    screen.key(Qt::Key_Return);
    ASSERT_EQ(d.plan.exams.size(), 1U);
    // Seven days after the desk's present time, at the same 15:20, which the badge counts as 7 d.
    EXPECT_EQ(d.plan.exams[0].at, december(21, 15, 20));
    EXPECT_EQ(d.plan.exams[0].minutes, 60);
    EXPECT_EQ(textOf("badge", screen.find("exam:" + id(d.plan.exams[0].id))), "7 d");
    keep("exams");

    // Opened again from the panel while a sheet is open: the timetable, and no sheet.
    ASSERT_TRUE(screen.click("addExam"));
    ASSERT_NE(screen.find("examEditor"), nullptr);
    // The planner is already open, so this request must change the tab of the window there is. The
    // sheet goes through a deferred delete, which has to be sent before the lookup, or the old
    // item could still be found.
    screen.router.door().open(app::windows::Planner{"week"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    screen.settle();
    EXPECT_NE(screen.find("tab-week"), nullptr);
    EXPECT_EQ(screen.find("examEditor"), nullptr);
    EXPECT_EQ(d.plan.exams.size(), 1U);
    // The new assignment, the tick, the edit and the saved exam make four. The drafts dropped with
    // Escape and the exam sheet closed by the reopening add nothing.
    EXPECT_EQ(d.stores, 4);
}

TEST_P(PlannerWindow, TermsAreKeptInPlaceAndTheMonthMovesAndPicksADay) {
    ASSERT_TRUE(open(PlanTab::terms));
    // Terms have no sheet and no Save: the button puts the record in the plan, and later changes
    // are written as they are made.
    ASSERT_TRUE(screen.click("addTerm"));
    ASSERT_TRUE(screen.click("addBreak"));
    ASSERT_EQ(d.plan.terms.size(), 2U);
    EXPECT_TRUE(d.plan.terms[1].isBreak);
    const QString term = "term:" + id(d.plan.terms[0].id);
    const QString pause = "term:" + id(d.plan.terms[1].id);
    EXPECT_EQ(textOf("termNameInput", screen.find(term)), "") << "no text to delete before typing";
    EXPECT_EQ(screen.find("termName", screen.find(term))->property("placeholder").toString(), "Term");
    EXPECT_EQ(screen.find("termName", screen.find(pause))->property("placeholder").toString(), "Break");
    EXPECT_EQ(d.model.terms()[1].toMap()["removeName"], "Remove Break");
    ASSERT_TRUE(screen.click("termNameInput", Qt::LeftButton, screen.find(term)));
    // Adding the two records has stored already, so the typing is measured from here: six letters,
    // six stores.
    const int stores = d.stores;
    type(QStringLiteral("Spring"));
    // The field must keep its focus and cursor while the plan is stored and the row updated after
    // each letter; otherwise part of the word would be lost.
    EXPECT_EQ(d.plan.terms[0].name, "Spring") << "one click, then the whole name";
    EXPECT_EQ(d.stores, stores + 6) << "stored at each keystroke";
    // Moves the start one day on, from the 14th to the 15th, and leaves the time at 15:20.
    ASSERT_TRUE(screen.click("termFromOn", Qt::LeftButton, screen.find(term)));
    EXPECT_EQ(d.plan.terms[0].start, december(15, 15, 20));
    keep("terms");
    ASSERT_TRUE(screen.click("removeTerm", Qt::LeftButton, screen.find(pause)));
    ASSERT_EQ(d.plan.terms.size(), 1U);

    // Put into the plan directly, behind the model's back, so the calendar tab is opened after it
    // and draws the new exam.
    d.plan.exams = {{.id = core::Uuid::random(), .title = "Finals", .at = december(17, 10)}};
    ASSERT_TRUE(screen.click("segment-3", Qt::LeftButton, screen.find("plannerTabs")));
    EXPECT_EQ(textOf("monthTitle"), "December 2026");
    // The month opens on today, the 14th, which is empty; the exam shows once the 17th is picked.
    EXPECT_NE(screen.find("nothingOn"), nullptr);
    ASSERT_TRUE(screen.click("day:17"));
    EXPECT_EQ(screen.find("nothingOn"), nullptr);
    EXPECT_NE(screen.find("dayRow"), nullptr);
    keep("month");
    ASSERT_TRUE(screen.click("nextMonth"));
    EXPECT_EQ(textOf("monthTitle"), "January 2027");
    // Going to another tab and back forgets the month that was paged to.
    ASSERT_TRUE(screen.click("segment-4", Qt::LeftButton, screen.find("plannerTabs")));
    ASSERT_TRUE(screen.click("segment-3", Qt::LeftButton, screen.find("plannerTabs")));
    EXPECT_EQ(textOf("monthTitle"), "December 2026") << "the tab comes back at this month";
}

TEST_P(PlannerWindow, ALinkIsConnectedWithANameOfFortyCharactersAndNeverShown) {
    ASSERT_TRUE(open(PlanTab::assignments));
    QQuickItem* card = screen.find("calendarLinksCard");
    ASSERT_NE(card, nullptr);
    EXPECT_NE(screen.find("linksIntro"), nullptr);
    EXPECT_FALSE(screen.find("addButton", card)->isEnabled()) << "no link typed";
    // The clipboard offers no text, and the press must not put anything into the field.
    ASSERT_TRUE(screen.click("pasteLink", Qt::LeftButton, card));
    EXPECT_EQ(screen.find("linkInput", card)->property("text").toString(), "") << "nothing to paste: the field stays";

    // 41 characters, one of them a letter with a combining accent, and spaces around.
    const QString tooLong = QStringLiteral("  ") + QString(40, 'n') + QStringLiteral("e\u0301  ");
    // The accent cannot be typed with Latin-1 keys, so the name is set from code, on the field and
    // on the card, to keep the two alike.
    ASSERT_TRUE(screen.click("linkNameInput", Qt::LeftButton, card));
    screen.find("linkNameInput", card)->setProperty("text", tooLong);
    d.card.setName(tooLong);
    ASSERT_TRUE(screen.click("linkInput", Qt::LeftButton, card));
    type(QStringLiteral("webcal://school.example/s3cr3t.ics"));
    ASSERT_TRUE(screen.click("addButton", Qt::LeftButton, card));
    // The spaces around are cut first. What is left is 40 letters and the accented one, 41
    // characters, so the card refuses it itself and nothing is asked of the planner.
    EXPECT_TRUE(d.asked.empty()) << "a name past 40 characters never reaches the planner";
    EXPECT_EQ(d.card.card()["notice"].toMap()["outcome"].toMap()["title"], "That name is too long");

    // 39 letters and one accented e make 40 characters as a reader counts them, though the accent
    // is a code unit of its own and the string is 41 long. Counting units would refuse this name.
    d.card.setName(QStringLiteral(" ") + QString(39, 'n') + QStringLiteral("e\u0301 "));
    ASSERT_TRUE(screen.click("addButton", Qt::LeftButton, card));
    ASSERT_EQ(d.asked.size(), 1U);
    EXPECT_EQ(d.asked[0], "connect webcal://school.example/s3cr3t.ics as " + std::string(39, 'n') + "e\u0301");
    // Replies to the connect request with a failure. The text reaches the notice unchanged, and
    // the link and name stay for another try.
    std::exchange(d.answer, nullptr)("Couldn't reach that calendar. Check your connection and try again.");
    screen.settle();
    EXPECT_EQ(d.card.card()["notice"].toMap()["outcome"].toMap()["detail"],
              "Couldn't reach that calendar. Check your connection and try again.");
    EXPECT_TRUE(d.card.hasLink()) << "a refused connect keeps the fields";
    EXPECT_FALSE(d.card.name().isEmpty());

    // Without a name the notice needs another word for the link, and takes it from the feed's
    // kind.
    d.card.setName("");
    ASSERT_TRUE(screen.click("addButton", Qt::LeftButton, card));
    // Reports success, with the new link and the number of assignments that came with it; the 3
    // appears in the notice.
    d.connected({.id = core::Uuid::random(), .kind = app::CalendarFeedKind::canvas, .host = "school.example"}, 3);
    screen.settle();
    const auto outcome = d.card.card()["notice"].toMap()["outcome"].toMap();
    EXPECT_EQ(outcome["title"], "Connected Canvas");
    EXPECT_EQ(outcome["detail"], "3 assignments came in. It reads again every few hours; ticking one off here stays here.");
    // Once connected, the typed link is dropped from the card and from the field on screen, while
    // a failure above kept both.
    EXPECT_FALSE(d.card.hasLink());
    EXPECT_EQ(screen.find("linkInput", card)->property("text").toString(), "");
    EXPECT_EQ(screen.find("linksIntro"), nullptr);
    keep("links");
    const QString shot = QString::fromStdString(d.links[0].id.text());
    // The card's map goes to the QML, so the path typed into the link must not turn up among its
    // values.
    for (const auto& key : d.card.card().keys())
        EXPECT_FALSE(QVariant(d.card.card()[key]).toString().contains("s3cr3t")) << key.toStdString();

    // The link stays listed but can no longer be read. refresh makes the card look again; the row
    // then shows the host alone, without counts or a time of reading.
    d.held.clear();
    d.card.refresh();
    screen.settle();
    const auto row = d.card.card()["rows"].toList()[0].toMap();
    EXPECT_EQ(row["status"], "problem");
    EXPECT_EQ(row["subtitle"], "school.example");
    EXPECT_TRUE(row["actions"].toList()[0].toMap()["disabled"].toBool()) << "a lost link cannot be read";
    // The first press only asks. Choosing to keep removes the link and leaves its assignments in
    // the plan, the opposite of the "remove" in the card's own test.
    ASSERT_TRUE(screen.click("remove-" + shot, Qt::LeftButton, card));
    ASSERT_NE(screen.find("disconnectQuestion"), nullptr);
    ASSERT_TRUE(screen.click("disconnectKeep", Qt::LeftButton, card));
    EXPECT_EQ(d.asked.back(), "keep " + shot.toStdString());
    EXPECT_EQ(d.card.card()["notice"].toMap()["outcome"].toMap()["title"], "Disconnected Canvas");
}

TEST_P(PlannerWindow, TheGuideShowsWhereEachSystemKeepsItsLink) {
    ASSERT_TRUE(open(PlanTab::assignments));
    EXPECT_EQ(screen.find("chip:canvas"), nullptr) << "closed at first";
    // The first press opens the row of systems and no steps yet; those wait until one system is
    // picked.
    ASSERT_TRUE(screen.click("guideToggle"));
    EXPECT_NE(screen.find("chip:apple"), nullptr);
    EXPECT_EQ(screen.find("guideSteps"), nullptr);
    ASSERT_TRUE(screen.click("chip:moodle"));
    EXPECT_EQ(textOf("guidePath"), "Calendar \u203A Import or export calendars \u203A Export calendar \u203A Get calendar URL");
    EXPECT_NE(screen.find("guideTip"), nullptr);
    keep("guide");
    ASSERT_TRUE(screen.click("chip:moodle"));
    EXPECT_EQ(screen.find("guideSteps"), nullptr) << "a second press hides the steps";
    // Picking another system replaces the steps. This one has no tip, so the tip shown for the
    // system before must be gone and not left behind.
    ASSERT_TRUE(screen.click("chip:canvas"));
    EXPECT_EQ(textOf("guidePath"), "Calendar \u203A Calendar Feed");
    EXPECT_EQ(screen.find("guideTip"), nullptr);
}

// Runs each PlannerWindow test in three looks. Right to left is tried in light only, and the
// look's name becomes the ending of the test's name.
INSTANTIATE_TEST_SUITE_P(Looks, PlannerWindow,
                         ::testing::Values(Look{render::AppearanceChoice::light, false, "light"},
                                           Look{render::AppearanceChoice::dark, false, "dark"},
                                           Look{render::AppearanceChoice::light, true, "rtl"}),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
