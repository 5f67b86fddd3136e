/*
 * Follows police data through three steps: records filed in the PoliceDesk fixture are read by
 * desk() into ready-made text, the model passes on the user's commands, and a real window is
 * opened through the router and clicked. Commands arrive as strings in the fixture's asked list
 * and do not change the cases themselves, so a case that has been ruled on is still waiting in the
 * window afterwards.
 */
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/fixtures/Numbered.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PoliceDesk.hpp"
#include "ui/police/PoliceViews.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::numbered;
using test::PoliceDesk;

// The status picks the list: a hearing goes to hearings, an open case to waiting, and a settled
// one to recent. The first pet passed to file is the one who reports and the second is the
// accused, which is why case 1 reads "Miso says Pip".
TEST(PoliceDeskReads, EachCaseIsListedOnceByWhereItStands) {
    PoliceDesk d;
    EXPECT_FALSE(d.desk().onDuty()) << "no sentence and no hearing: no card at all";
    d.file(1, brain::CaseKind::prank, d.miso, d.pip, brain::CaseStatus::hearing);
    EXPECT_TRUE(d.desk().onDuty());
    EXPECT_TRUE(d.desk().sentences.empty());
    d.file(2, brain::CaseKind::heist, d.pip, d.miso, brain::CaseStatus::open);
    // file gives back the stored case by reference, so the broken item can be filled in after
    // filing.
    d.file(3, brain::CaseKind::damage, d.bo, d.pip, brain::CaseStatus::open).subject.item = "lamp";
    d.f.pet(d.bo).status = brain::PetStatus::Home{}; // not on the desktop, so no officer can come for his case
    d.file(4, brain::CaseKind::ruckus, d.pip, d.bo, brain::CaseStatus::settled);
    const police::Desk desk = d.desk();
    EXPECT_EQ(desk.hearings, std::vector<std::string>{"Miso says Pip pulled a prank. Waiting for you."});
    ASSERT_EQ(desk.waiting.size(), 2u);
    EXPECT_EQ(desk.waiting[0], (police::CaseRow{numbered(2), "Pip says Miso took the snacks. Waiting for you.", true, {}}));
    EXPECT_EQ(desk.waiting[1].line, "Bo says Pip broke the lamp. Waiting for you.");
    EXPECT_FALSE(desk.waiting[1].officer) << "the police cannot come for this one";
    ASSERT_EQ(desk.recent.size(), 1u);
    EXPECT_EQ(desk.recent[0].line, "Pip says Bo made a ruckus. They sorted it out.");
}

TEST(PoliceDeskReads, RecentCasesAreTheLastTenStoredTheLastFirstWithTheirCrews) {
    PoliceDesk d;
    // Cases are stored in filing order, so index 11 is case 12 and index 10 is case 11. Ten of the
    // twelve are shown, from 12 down to 3, and the two crews set below turn up in the first two
    // rows.
    for (int n = 1; n <= 12; ++n) d.file(n, brain::CaseKind::prank, d.miso, d.pip, brain::CaseStatus::warning);
    const content::PoliceOfficer maple{.id = numbered(90), .name = "Maple"};
    const content::PoliceOfficer oak{.id = numbered(91), .name = "Oak", .rank = content::OfficerRank::pilot};
    (*d.f.brain.household.cases)[11].crew = content::PoliceCrew{.vehicle = content::PoliceVehicle::chopper, .officers = {maple, oak}};
    (*d.f.brain.household.cases)[10].crew = content::PoliceCrew{.vehicle = content::PoliceVehicle::truck};
    const police::Desk desk = d.desk();
    ASSERT_EQ(desk.recent.size(), 10u);
    EXPECT_EQ(desk.recent.front().id, numbered(12));
    EXPECT_EQ(desk.recent.back().id, numbered(3));
    EXPECT_EQ(desk.recent[0].crew, "Police helicopter · Officer Maple, Pilot Oak");
    EXPECT_EQ(desk.recent[1].crew, "Police truck · ") << "a crew without officers names none";
    // The third row is case 10, which was given no crew at all; that is kept apart from a crew
    // that has a vehicle but no officers.
    EXPECT_EQ(desk.recent[2].crew, std::nullopt);
}

TEST(PoliceDeskReads, SentencesNeedANameAndTheBooksListThePresentPets) {
    PoliceDesk d;
    // A remainder of 2.5 is shown as 3 min, not cut down to 2.
    d.sentence(d.pip, 2.5);
    d.sentence(numbered(77), 4); // no longer in the household
    const police::Desk desk = d.desk();
    ASSERT_EQ(desk.sentences.size(), 1u);
    EXPECT_EQ(desk.sentences[0].text, "Pip is in time-out · 3 min left");
    EXPECT_TRUE(desk.sentences[0].found);
    std::vector<std::string> names;
    for (const auto& card : desk.books) names.push_back(card.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Miso", "Pip", "Bo"})) << "the pet in the box is not on the books";
}

TEST(PoliceDeskReads, ABookCardShowsTheStandingWholeFalseAlarmsAndRecentCourt) {
    PoliceDesk d;
    // The chip and the spoken summary count differently at the low end: 0.7 leaves the chip at 0
    // while the summary already says 1. From there they agree: 1.4 is 1 for both, and 1.5 is 2.
    const struct {
        double falseAlarms;
        int chip;
        std::string summary;
    } alarms[] = {{0.7, 0, "Miso. Regular · 1 false alarm. Nothing on file worth mentioning."},
                  {1.4, 1, "Miso. Regular · 1 false alarm. Nothing on file worth mentioning."},
                  {1.5, 2, "Miso. Regular · 2 false alarms. Nothing on file worth mentioning."}};
    for (const auto& row : alarms) {
        // The record is changed in place and the desk read again for each row, so a card has to
        // follow the present record. Miso is the first card in the books and Pip the second.
        d.record(d.miso).falseAlarms = row.falseAlarms;
        const police::BookCard card = d.desk().books.front();
        EXPECT_EQ(card.alarms, row.chip) << row.falseAlarms;
        EXPECT_EQ(card.accessible, row.summary);
    }
    // The fixture's today is day 30: the ruling of day 27 reads "3 days ago", while the one of day
    // 9 is left off the card though it stays in the record.
    d.record(d.pip) = brain::CitizenRecord{.menace = 4.5, .court = std::vector<brain::CourtEntry>{
        {.id = numbered(1), .day = 9, .ruling = brain::CourtRuling::grounded, .judge = "Fern"},
        {.id = numbered(2), .day = 27, .ruling = brain::CourtRuling::service, .judge = "Fern"}}};
    const police::BookCard pip = d.desk().books[1];
    EXPECT_EQ(pip.standing, brain::Standing::menace);
    EXPECT_EQ(pip.sentence, "The police know this name. Trouble follows.");
    EXPECT_EQ(pip.court, std::vector<std::string>{"Community service · Judge Fern · 3 days ago"}) << "21 days old: faded";
    EXPECT_EQ(police::standingColours(pip.standing), (police::ChipColours{"danger", "#FFFFFF"}));
}

// Of six calls three are passed on. "decide" only opens the rulings inside the window, "shrug" is
// no known answer, and text that is not an id is dropped before it can name a case.
TEST(PoliceModel, TheWindowAnswersAndRulesButNeverAsksToDecide) {
    PoliceDesk d;
    const QString id = QString::fromStdString(numbered(2).text());
    d.model.answer(id, "officer");
    d.model.answer(id, "decide");
    d.model.answer(id, "shrug");
    d.model.answer("not an id", "dismiss");
    d.model.rule(id, "timeOut");
    d.model.letOut(QString::fromStdString(d.pip.text()));
    EXPECT_EQ(d.asked, (std::vector<std::string>{"officer:0002", "rule:timeOut:0002", "letOut " + d.pip.text()}));
}

struct PoliceWindow : ::testing::TestWithParam<render::AppearanceChoice> {
    // Before the screen, so the window goes first.
    PoliceDesk d;
    test::PanelOnScreen screen{GetParam()};
    // Runs while both members still exist. The screen lets go of the window before the router
    // closes it, and the posted deletions are then carried out at once; left in the queue, they
    // could run after the model the window uses is gone.
    ~PoliceWindow() override {
        screen.window = nullptr;
        screen.router.close("police");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string look() const { return GetParam() == render::AppearanceChoice::dark ? "dark" : "light"; }
    // The view has to be registered before the door is asked to open it. The result is null if no
    // window came up, so callers assert on it before using the screen. Records a test wants in the
    // first picture are filed before this call.
    QQuickWindow* open() {
        PoliceViews::registerWith(screen.router, d.model);
        screen.router.door().open(app::windows::Police{});
        screen.window = screen.router.window("police");
        if (screen.window) screen.settle();
        return screen.window;
    }
    // Looks inside one waiting row, since the same button names occur in several rows: "2" becomes
    // the id numbered(2), and the row is named "waiting:" plus that id.
    QQuickItem* in(const std::string& card, const char* name) {
        return screen.find(name, screen.find(QString::fromStdString("waiting:" + numbered(std::stoi(card)).text())));
    }
};

// With no cases or sentences those sections are left out entirely, but the pets are still at home,
// so their book cards remain.
TEST_P(PoliceWindow, AnEmptyHouseholdHasNothingOnFile) {
    ASSERT_TRUE(open());
    EXPECT_EQ(screen.find("onDuty"), nullptr);
    EXPECT_EQ(screen.find("waiting"), nullptr) << "no case waits: not even the title";
    EXPECT_NE(screen.find("nothingOnFile"), nullptr);
    EXPECT_NE(screen.find("book:Miso"), nullptr);
    screen.keep("police-empty-" + look());
}

TEST_P(PoliceWindow, DecidingMovesTheRulingsToOneCaseAndARulingEndsIt) {
    d.aBusyDay();
    ASSERT_TRUE(open());
    ASSERT_NE(screen.find("onDuty"), nullptr);
    ASSERT_NE(in("2", "sendOfficer"), nullptr);
    EXPECT_EQ(in("3", "sendOfficer"), nullptr) << "the police cannot come for case 3";

    // The click starts from the row of case 2 because each undecided row has its own "decide"
    // button. Settling lets the window redraw before the new buttons are looked up.
    ASSERT_TRUE(screen.click("decide", Qt::LeftButton, screen.find(QString::fromStdString("waiting:" + numbered(2).text()))));
    screen.settle();
    EXPECT_NE(in("2", "rule:warning"), nullptr);
    ASSERT_TRUE(screen.click("decide", Qt::LeftButton, screen.find(QString::fromStdString("waiting:" + numbered(3).text()))));
    screen.settle();
    EXPECT_EQ(in("2", "rule:warning"), nullptr) << "only the last case decided shows its rulings";
    // Case 2 goes back to its ordinary answers when case 3 is opened, so at most one row is being
    // decided.
    EXPECT_NE(in("2", "decide"), nullptr);
    ASSERT_NE(in("3", "rule:settle"), nullptr);
    screen.window->resize(520, 1100); // the whole window in one picture
    screen.settle();
    EXPECT_NE(screen.find("recentCase"), nullptr);
    screen.keep("police-deciding-" + look());

    ASSERT_TRUE(screen.click("rule:settle", Qt::LeftButton, screen.find(QString::fromStdString("waiting:" + numbered(3).text()))));
    screen.settle();
    // The list holds this single entry although "decide" was clicked twice, which shows that those
    // clicks stay inside the window.
    EXPECT_EQ(d.asked, std::vector<std::string>{"rule:settle:0003"});
    EXPECT_EQ(in("3", "rule:settle"), nullptr) << "until the brain decides it, the case offers its answers again";
    // Pip's time-out comes from aBusyDay. The request is added after the ruling, so it is the last
    // entry.
    ASSERT_TRUE(screen.click("letOut"));
    EXPECT_EQ(d.asked.back(), "letOut " + d.pip.text());
}

INSTANTIATE_TEST_SUITE_P(Looks, PoliceWindow,
                         ::testing::Values(render::AppearanceChoice::light, render::AppearanceChoice::dark));

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
