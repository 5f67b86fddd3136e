#include "app/fixtures/FakeDoors.hpp"
#include "app/helpers/Helpers.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/fixtures/FakeLeaving.hpp"
#include "ui/fixtures/LetterDesk.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/leaving/LeavingViews.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::LetterDesk;

std::vector<bool> doneOf(const QVariantMap& letter) {
    std::vector<bool> done;
    for (const auto& step : letter["steps"].toList()) done.push_back(step.toMap()["done"].toBool());
    return done;
}

TEST(LetterModel, APetInItsBoxShowsItsStepsAndAPetAtHomeHasForgiven) {
    LetterDesk d;
    const QVariantMap boxed = d.letter(d.boxed);
    EXPECT_TRUE(boxed["inBox"].toBool());
    EXPECT_EQ(boxed["title"].toString(), "Miso moved out");
    EXPECT_EQ(boxed["since"].toString(), "Living in the box since 09:41");
    EXPECT_EQ(boxed["signature"].toString(), QString::fromUtf8("\u2014 Miso"));
    EXPECT_EQ(boxed["winTitle"].toString(), "Win Miso back");
    EXPECT_EQ(boxed["note"].toString(),
              "Do nothing and Miso comes back on their own within 7 days. They'll remember either way.");
    const QVariantList steps = boxed["steps"].toList();
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps[0].toMap()["id"].toString(), "tuna");
    EXPECT_EQ(steps[1].toMap()["label"].toString(), "Play the lofi playlist");
    EXPECT_EQ(steps[2].toMap()["id"].toString(), "note");
    EXPECT_EQ(doneOf(boxed), (std::vector<bool>{false, false, false}));

    d.f.pet(d.boxed).winBackSteps = {"lofi"};
    EXPECT_EQ(doneOf(d.letter(d.boxed)), (std::vector<bool>{false, true, false}));

    const QVariantMap home = d.letter(d.home);
    EXPECT_FALSE(home["inBox"].toBool());
    EXPECT_EQ(home["title"].toString(), "Pip is home");
    EXPECT_EQ(home["since"].toString(), "");
    EXPECT_FALSE(d.model.letter("00000000-0000-0000-0000-000000000999")["found"].toBool());
    EXPECT_FALSE(d.model.letter("not an id")["found"].toBool());
}

TEST(LetterModel, TrustIsShownWholeWithHalvesRoundedUp) {
    LetterDesk d;
    const struct {
        double trust;
        int shown;
    } rows[] = {{4.5, 5}, {4.4, 4}, {0, 0}, {0.5, 1}, {9.5, 10}, {10, 10}};
    for (const auto& row : rows) {
        d.f.pet(d.boxed).trust = row.trust;
        const QVariantMap letter = d.letter(d.boxed);
        EXPECT_EQ(letter["trustNumber"].toInt(), row.shown) << row.trust;
        EXPECT_EQ(letter["trustLabel"].toString(), QString::number(row.shown) + " / 10") << row.trust;
    }
}

TEST(LetterModel, TheLofiStepChimesFiveTimesAndGivesTheSoundsBackAsTheUserHasThemThen) {
    LetterDesk d;
    const QString miso = QString::fromStdString(d.boxed.text());
    d.model.doStep(miso, "lofi");
    EXPECT_EQ(d.acted, (std::vector<brain::BrainInput>{brain::BrainInput{brain::input::WinBack{d.boxed, brain::WinBackStep::lofi}}}))
        << "the step goes to the brain at once, without waiting for the chimes";
    EXPECT_EQ(d.sounds, std::vector<std::string>{"on"}) << "the chimes sound even with sounds off";
    std::vector<double> delays;
    for (const auto& [seconds, job] : d.later) delays.push_back(seconds);
    ASSERT_EQ(delays.size(), 6u);
    const std::vector<double> expected{0, 1.2, 2.4, 3.6, 4.8, 7};
    for (std::size_t n = 0; n < delays.size(); ++n) EXPECT_NEAR(delays[n], expected[n], 1e-9) << n;
    for (const auto& [seconds, job] : d.later) job();
    EXPECT_EQ(d.sounds, (std::vector<std::string>{"on", "chime", "chime", "chime", "chime", "chime", "off"}));

    // Sounds the user switched on before the seventh second stay on.
    d.sounds.clear();
    d.later.clear();
    d.model.doStep(miso, "lofi");
    d.soundsOn = true;
    d.later.back().second();
    EXPECT_EQ(d.sounds, (std::vector<std::string>{"on", "on"}));
}

TEST(LetterModel, TheOtherStepsAndEachTreatAreOneInputEach) {
    LetterDesk d;
    const QString miso = QString::fromStdString(d.boxed.text());
    d.model.doStep(miso, "tuna");
    d.model.doStep(miso, "note");
    d.model.doStep(miso, "shout");
    d.model.doStep("not an id", "tuna");
    d.model.treat(miso);
    d.model.treat(miso);
    EXPECT_TRUE(d.later.empty() && d.sounds.empty()) << "only the playlist plays";
    EXPECT_EQ(d.acted, (std::vector<brain::BrainInput>{
                           brain::BrainInput{brain::input::WinBack{d.boxed, brain::WinBackStep::tuna}},
                           brain::BrainInput{brain::input::WinBack{d.boxed, brain::WinBackStep::note}},
                           brain::BrainInput{brain::input::BoxTreat{d.boxed}},
                           brain::BrainInput{brain::input::BoxTreat{d.boxed}}}))
        << "the brain limits what treats do, not the card";
}

struct LetterWindow : ::testing::TestWithParam<test::ScreenLook> {
    // Before the screen, so the window goes first.
    LetterDesk d;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};
    app::Helpers helpers;
    TopThreeModel topThree{d.doors.doors(), helpers};
    QuickInputModel quickInput{d.doors.doors(), helpers};
    test::FakeLeaving remindersAround;
    ReminderModel reminders{remindersAround.household, remindersAround};
    PostcardModel postcards{d.doors.doors().household};
    ~LetterWindow() override {
        screen.window = nullptr;
        screen.router.close("letter");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QQuickWindow* open(const core::Uuid& pet) {
        LeavingViews::registerWith(screen.router, {d.model, topThree, quickInput, reminders, postcards}, [](std::string_view) {
            return std::optional(AvatarPet{{.kind = core::Kind::cat, .fur = "#9A8F86"}, core::Mood::sad, render::RGB::opaque(0xE8E2F0)});
        }, {});
        screen.router.door().open(app::windows::Letter{pet});
        screen.window = screen.router.window("letter");
        if (screen.window) screen.settle();
        return screen.window;
    }
    void refresh() {
        d.model.refresh();
        screen.settle();
    }
    QString text(const char* name) const {
        QQuickItem* item = screen.find(name);
        return item ? item->property("text").toString() : QString();
    }
};

TEST_P(LetterWindow, StepsAreDoneOneByOneUntilThePetComesHome) {
    d.f.pet(d.boxed).trust = 4.5;
    ASSERT_TRUE(open(d.boxed));
    EXPECT_EQ(screen.window->size(), QSize(760, 620));
    EXPECT_EQ(text("title"), "Miso moved out");
    EXPECT_EQ(text("trust"), "5 / 10");
    EXPECT_NE(screen.find("since"), nullptr);
    EXPECT_EQ(screen.find("forgave"), nullptr);
    screen.keep("letter-in-box-" + GetParam().name);

    ASSERT_TRUE(screen.click("doIt", Qt::LeftButton, screen.find("step:tuna")));
    EXPECT_EQ(d.acted, (std::vector<brain::BrainInput>{brain::BrainInput{brain::input::WinBack{d.boxed, brain::WinBackStep::tuna}}}));
    EXPECT_NE(screen.find("doIt", screen.find("step:tuna")), nullptr) << "until the brain records it, the step waits";

    d.f.pet(d.boxed).winBackSteps = {"tuna"};
    refresh();
    EXPECT_EQ(screen.find("doIt", screen.find("step:tuna")), nullptr);
    EXPECT_NE(screen.find("done", screen.find("step:tuna")), nullptr);
    ASSERT_TRUE(screen.click("doIt", Qt::LeftButton, screen.find("step:lofi")));
    EXPECT_EQ(d.later.size(), 6u) << "the playlist's chimes are on their way";
    ASSERT_TRUE(screen.click("treat"));
    EXPECT_EQ(d.acted.back(), brain::BrainInput{brain::input::BoxTreat{d.boxed}});
    screen.keep("letter-one-step-" + GetParam().name);

    d.f.pet(d.boxed).status = brain::PetStatus::Home{};
    d.f.pet(d.boxed).winBackSteps.clear();
    refresh();
    EXPECT_EQ(text("title"), "Miso is home");
    EXPECT_EQ(screen.find("since"), nullptr);
    EXPECT_EQ(screen.find("step:tuna"), nullptr);
    EXPECT_EQ(screen.find("treat"), nullptr);
    EXPECT_EQ(text("forgave"), "Moved back in. Forgave you. Did not forget.");
    screen.keep("letter-home-" + GetParam().name);
}

TEST_P(LetterWindow, APetNoLongerInTheHouseholdLeavesTheWindowEmpty) {
    ASSERT_TRUE(open(*core::Uuid::parse("00000000-0000-0000-0000-000000000999")));
    EXPECT_EQ(screen.find("letter"), nullptr);
    EXPECT_EQ(screen.find("winBack"), nullptr);
    EXPECT_EQ(screen.window->size(), QSize(760, 620));
}

INSTANTIATE_TEST_SUITE_P(Looks, LetterWindow, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
