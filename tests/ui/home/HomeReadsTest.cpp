#include "ui/home/HomeReads.hpp"

#include "app/fixtures/ModelFixture.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageChases.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// What the stage runs, as the test sets it.
struct Entertainment final : stage::ShowEngine, stage::StageExtras, stage::StageChases {
    bool show = false;
    bool studio = false;
    bool laser = false;
    std::optional<std::string> nowShowing() const override {
        return show ? std::optional<std::string>("Bake Off") : std::nullopt;
    }
    bool studioRunning() const override { return studio; }
    bool laserRunning() const override { return laser; }
};

struct School final : app::Planner {
    helpers::SchoolPlan schoolPlan;
    const helpers::SchoolPlan& plan() const override { return schoolPlan; }
};

// The grid's reads of a real model: the entertainment app is on while a show, studio mode or the
// laser runs, sports while a game is live, the school plan points the grid at school, and an open
// case is police business.
TEST(HomeReads, TheAppTilesFollowTheStageTheGamesThePlanAndTheCases) {
    Entertainment stage;
    const auto school = std::make_shared<School>();
    app::test::ModelFixture f;
    f.store([](brain::testing::BrainFixture& b) {
        const core::Uuid reporter = b.add("Miso");
        const core::Uuid accused = b.add("Pip");
        b.brain.household.cases = std::vector{brain::PetCase{.reporter = reporter, .accused = accused}};
    });
    app::AppModel& model = f.make({.planner = school});
    model.start();
    f.settle();
    ASSERT_TRUE(model.engine());
    f.modelHooks->install(stage);
    const app::HouseholdSport sport(model, model.services().scores);
    const auto live = [&](PanelApp app) { return homeGrid::appLive(homeReads(model, model.services(), sport.scores), app); };

    EXPECT_FALSE(live(PanelApp::entertainment));
    for (bool* running : {&stage.show, &stage.studio, &stage.laser}) {
        *running = true;
        EXPECT_TRUE(live(PanelApp::entertainment));
        *running = false;
    }

    EXPECT_FALSE(live(PanelApp::sports));
    signals::ScoreGame game{
        .id = "g1", .league = "eng.1", .start = 0, .status = signals::ScoreGame::Status::live};
    f.hub->now.games = {game};
    EXPECT_TRUE(live(PanelApp::sports));
    f.hub->now.games[0].status = signals::ScoreGame::Status::final;
    EXPECT_FALSE(live(PanelApp::sports)) << "a finished game is not live";

    EXPECT_EQ(homeGrid::defaultSection(homeReads(model, model.services(), sport.scores)), HomeSection::zida);
    school->schoolPlan.assignments = {{.id = core::Uuid::random(), .title = "Essay"}};
    EXPECT_EQ(homeGrid::defaultSection(homeReads(model, model.services(), sport.scores)), HomeSection::school);

    EXPECT_TRUE(homeGrid::appBadge(homeReads(model, model.services(), sport.scores), PanelApp::police))
        << "an open case, no time-out";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
