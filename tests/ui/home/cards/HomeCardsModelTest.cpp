/*
 * Drives HomeCardsModel, the model behind the home page's cards, through the calls its buttons
 * make and reads the answers back as QVariant maps. Most tests run it on a real app model from
 * ModelFixture or LeavingModel, with a ModelPanel for the reads and a ModelWindowHousehold for the
 * writes; the button test uses HomeWorld, which records the calls instead. Changes that pass
 * through the engine need the fixture's settle() before they can be seen, and where no panel view
 * drives the cards a refresh() reads them again. The helpers are built before the cards model that
 * refers to them and so outlive it.
 */
#include "ui/home/cards/HomeCardsModel.hpp"

#include "app/fixtures/ModelFixture.hpp"
#include "app/life/LiveLife.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/fixtures/Canvas.hpp"
#include "render/theme/FontLibrary.hpp"
#include "render/theme/Theme.hpp"
#include "stage/reports/StageReports.hpp"
#include "ui/doors/ModelWindowHousehold.hpp"
#include "ui/fixtures/HomeWorld.hpp"
#include "ui/fixtures/InSightWindow.hpp"
#include "ui/fixtures/LeavingModel.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "ui/fixtures/StillStage.hpp"
#include "ui/panel/PanelViews.hpp"
#include "ui/router/WindowRouter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The cards on a real model: each quick setting goes into the stored record through the model's
// setter, and the stage is handed what it acts on.
TEST(HomeCardsModel, QuickSettingsChangeTheRecordAndTheStageFollows) {
    // The fonts and Qt types used below need a running GUI application, so this comes before
    // anything else.
    render::test::ensureGuiApplication();
    app::test::ModelFixture f;
    app::AppModel& model = f.started(2);
    ASSERT_TRUE(model.engine());
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    test::StillStage offstage;
    const app::HouseholdSport sport(model, model.services().scores);
    ModelPanel home(model, model.services(), sport.scores, std::nullopt, offstage);
    ModelWindowHousehold household(model);
    HomeCardsModel cards(household, home, model.services().life, router);
    // The maps are filled by a refresh, so one is needed before the first read.
    cards.refresh();
    EXPECT_EQ(cards.quick().value("bubbles").toString(), QStringLiteral("Bubbles: Default"));

    // The choices arrive as the text ids the buttons send. An id turned into the wrong level would
    // show in the record, on the stage or in both, so speech is checked in each.
    cards.setSpeech(QStringLiteral("low"));
    cards.setVisitors(QStringLiteral("pin"));
    cards.setActivity(QStringLiteral("lively"));
    EXPECT_EQ(model.settings().speechLevel, stage::SpeechLevel::low);
    EXPECT_EQ(f.stage->given.speechLevel, stage::SpeechLevel::low);
    EXPECT_EQ(f.stage->given.visitorMarks, stage::VisitorMarkStyle::pin);
    EXPECT_EQ(f.stage->given.activity, brain::ActivityLevel::lively);
    // Read with no refresh in between: the label follows the setter straight away.
    EXPECT_EQ(cards.quick().value("bubbles").toString(), QStringLiteral("Bubbles: Low"));

    // Emptied so that an earlier setting handed to the stage cannot satisfy the search below.
    f.stage->settings.clear();
    cards.toggleSounds();
    EXPECT_FALSE(model.settings().soundsOn);
    EXPECT_NE(std::ranges::find(f.stage->settings, "soundsOn=off"), f.stage->settings.end());
    EXPECT_EQ(cards.quick().value("volumeSymbol").toString(), QStringLiteral("speaker.slash.fill"));

    cards.setVolume(0.8);
    EXPECT_DOUBLE_EQ(model.settings().volume, 0.8);
    cards.setVolume(std::numeric_limits<double>::quiet_NaN()); // refused, the record keeps its volume
    // A volume of 3 is refused as well, not clamped: the record stays at 0.8 rather than going to
    // 1.
    cards.setVolume(3);
    EXPECT_DOUBLE_EQ(model.settings().volume, 0.8);

    cards.setTalking(true);
    cards.setAmbient(true);
    EXPECT_TRUE(model.settings().talkingSounds);
    EXPECT_TRUE(model.settings().ambientSounds);

    // The household's calmness is the brain's: the dial follows the next engine copy.
    cards.setChaos(QStringLiteral("unhinged"));
    // Both steps are needed, in this order: settling lets the new engine copy arrive, and the
    // refresh then reads it. The quick settings above change the model's own record and need
    // neither.
    f.settle();
    cards.refresh();
    EXPECT_EQ(cards.quick().value("chaosChosen").toString(), QStringLiteral("unhinged"));
    EXPECT_EQ(cards.quick().value("chaosHint").toString(), QStringLiteral("About 8 surprises an hour"));
}

// The farewell card on a real model with the household's life glue: its text and its goodbye
// button follow the stage's scene, and its two buttons reach the stage through the farewell.
TEST(HomeCardsModel, TheFarewellCardFollowsTheSceneAndItsButtonsReachTheFarewell) {
    render::test::ensureGuiApplication();
    test::LeavingModel l;
    ASSERT_TRUE(l.f.model->engine());
    // Buttons hand ids over as text, so the pet's id is passed the same way here.
    const QString id = QString::fromStdString(l.leaver.text());
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    test::StillStage offstage;
    const app::HouseholdSport sport(*l.f.model, l.f.model->services().scores);
    ModelPanel home(*l.f.model, l.f.model->services(), sport.scores, std::nullopt, offstage);
    ModelWindowHousehold household(*l.f.model);
    HomeCardsModel cards(household, home, l.f.model->services().life, router);
    // Refreshes before every read, so each expectation sees the state of that moment and not the
    // map left by the previous step.
    const auto card = [&] { cards.refresh(); return cards.attention().value("farewell").toMap(); };
    EXPECT_EQ(card().value("text").toString(), "Momo is packed and waiting.");
    // Asserted, because pressing a button that is not offered would make the rest of the test
    // meaningless.
    ASSERT_TRUE(card().value("canSayGoodbye").toBool());

    cards.sayGoodbye(id);
    // The goodbye reaches the stage only after the pending work has run, so the scene is checked
    // after settling.
    l.f.settle();
    EXPECT_EQ(l.f.stage->farewellsPlayed, std::vector{l.leaver});
    EXPECT_EQ(card().value("text").toString(), "Momo is saying goodbye.");
    EXPECT_FALSE(card().value("canSayGoodbye").toBool());

    cards.letStay(id);
    // Calling it off is seen at once, with no settling. The card stays, back at its waiting text,
    // since the pet is still marked as leaving.
    EXPECT_EQ(l.f.stage->farewellsCalledOff, 1);
    EXPECT_EQ(card().value("text").toString(), "Momo is packed and waiting.") << "until the scene reports the pet stays";
}

// The panel's cards read again with each new engine copy, so both answers show: "Let them stay"
// takes the farewell card away once the brain has kept the pet, "Read it" the postcard's once the
// brain has marked it shown.
TEST(HomeCardsModel, TheFarewellAndPostcardCardsGoOnceTheBrainHasAnswered) {
    render::test::ensureGuiApplication();
    app::test::ModelFixture f;
    core::Uuid leaver;
    const core::Uuid postcard = core::Uuid::random();
    // Writes the household before the model is made. The leaver's id is known only once the
    // fixture has added the pet, so it is carried out through the captured variable.
    f.store([&](brain::testing::BrainFixture& fixture) {
        leaver = fixture.add("Momo");
        fixture.add("Bo");
        fixture.brain.household.farewell = brain::GreatFarewell{.pet = leaver, .name = "Momo"};
        fixture.brain.household.farewellLog =
            brain::FarewellLog{.postcards = {{.id = postcard, .name = "Tofu"}}};
    });
    // Made but not started, so the life glue can be put in place before start() runs.
    app::AppModel& model = f.make();
    stage::StageReports reports;
    // Must come before start(), so that the model runs with this life from the beginning. The
    // reports object is passed in from outside and has to outlive the model's use of it.
    model.setLife(std::make_shared<app::LiveLife>(
        model.doors(), std::make_unique<app::ModelLifeSurroundings>(model.services()), f.content, reports));
    model.start();
    f.settle();
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    const test::InSightWindow open(router);
    const render::Theme theme(
        render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts"), "en",
        nullptr, render::AppearanceChoice::light);
    const app::HouseholdSport sport(model, model.services().scores);
    test::StillStage offstage;
    ModelWindowHousehold household(model);
    PanelViews views({.router = router, .model = model, .household = household, .services = model.services(),
                      .scores = sport.scores,
                      .theme = theme, .reduceMotion = [] { return false; }, .stage = offstage});
    // The cards model owned by the panel's views, not one built by hand, because this test is
    // about the panel reading it again.
    HomeCardsModel& cards = views.cards();
    cards.refresh();
    // Both cards must be there first; otherwise their absence at the end would prove nothing.
    ASSERT_TRUE(cards.attention().contains("farewell"));
    ASSERT_EQ(cards.attention().value("postcard").toString(), "A postcard from Tofu");

    cards.letStay(QString::fromStdString(leaver.text()));
    cards.readPostcard();
    // No cards.refresh() follows: if the panel stopped reading again with a new engine copy, both
    // cards would still be there.
    f.settle();
    EXPECT_FALSE(cards.attention().contains("farewell"));
    EXPECT_FALSE(cards.attention().contains("postcard"));
    // The postcard stays in the log and is only marked shown, so its card goes because of the mark
    // and not because the entry was removed.
    EXPECT_TRUE(model.engine()->brain.household.farewellLog->postcards[0].shown);
}

TEST(HomeCardsModel, ButtonsReachTheModelWithTheirIds) {
    render::test::ensureGuiApplication();
    test::HomeWorld world;
    world.settings.onboardedAt = core::Date::fromSeconds(1);
    const core::Uuid miso = *core::Uuid::parse("00000000-0000-4000-8000-000000000001");
    // The single pet out is the one the "pet" task points its hint at and the one letOut names.
    world.cards.pets = {{miso, "Miso", HomePet::Where::out}};
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    HomeCardsModel cards(world.door(), world.panel(), world.life, router);
    cards.refresh();

    // One task can make more than one call: "surprise" marks the starter step done and then asks
    // for the surprise, while "pet" only shows a hint on Miso.
    cards.starterTask(QStringLiteral("pet"));
    cards.starterTask(QStringLiteral("surprise"));
    cards.starterTask(QStringLiteral("open")); // nothing held: a note is asked for instead
    cards.starterTask(QStringLiteral("checkin"));
    cards.letOut(miso.text().c_str());
    // Text that does not parse as an id is dropped: the expected list holds a single letOut.
    cards.letOut(QStringLiteral("not an id"));
    cards.acceptStray();
    cards.answerSports(false);
    EXPECT_EQ(world.pressed, (std::vector<std::string>{"showHint " + miso.text(), "completeStarter surprise", "surprise",
                                                       "askForNote", "claimCheckIn", "letOut " + miso.text(),
                                                       "acceptStray"}));
    // The answer is kept in the settings and makes no recorded call. A "no" counts as answered, so
    // the question is not put again.
    EXPECT_EQ(world.settings.followsSports, false);
    EXPECT_FALSE(cards.starter().value("askSports").toBool());

    cards.hideStarter();
    EXPECT_TRUE(world.settings.starterHidden);
    // Hidden means an empty map, which the view can take as no card, and it is empty without
    // another refresh.
    EXPECT_TRUE(cards.starter().isEmpty());
}

// A loan a housemate reported names the thing as the catalogue does, never by its id.
TEST(HomeCardsModel, AReportedLoanNamesTheThingAsTheCatalogueDoes) {
    render::test::ensureGuiApplication();
    app::test::ModelFixture f;
    // A copy, so the new item does not touch the fixture's own bundle. It replaces f.content
    // before the model is made, which is when the model would take its catalogue.
    auto withBike = std::make_shared<content::ContentBundle>(*f.content);
    withBike->belongings.items.push_back(content::BelongingDefinition{.id = "bike.red", .name = "red bike"});
    f.content = withBike;
    // Refers into the vector, so nothing more may be added to the items while this is in use.
    const content::BelongingDefinition& item = withBike->belongings.items.back();
    f.store([&](brain::testing::BrainFixture& fixture) {
        const core::Uuid owner = fixture.add("Miso");
        const core::Uuid borrower = fixture.add("Pip");
        // The loan carries a report time, which makes it one a housemate reported, and it holds
        // the item only by its id "bike.red".
        fixture.brain.household.belongings = std::vector{content::Belonging{
            .id = core::Uuid::random(), .item = item.id, .owner = owner,
            .loan = content::Loan{.borrower = borrower, .reportedAt = fixture.clock->now()}}};
    });
    app::AppModel& model = f.make();
    test::RoutedDoor routed;
    test::StillStage offstage;
    const app::HouseholdSport sport(model, model.services().scores);
    ModelPanel home(model, model.services(), sport.scores, std::nullopt, offstage);
    ModelWindowHousehold household(model);
    HomeCardsModel cards(household, home, model.services().life, routed.router);
    cards.refresh();
    const QVariantList loans = cards.attention().value("loans").toList();
    ASSERT_EQ(loans.size(), 1);
    // Expects "Miso wants the red bike back from Pip"; with the id in place of the name it would
    // fail.
    EXPECT_EQ(loans[0].toMap().value("sentence").toString().toStdString(),
              "Miso wants the " + item.name + " back from Pip");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
