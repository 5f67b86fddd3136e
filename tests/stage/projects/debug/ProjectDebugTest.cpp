/*
 * Checks the debug commands that start projects, present belongings, find the centre of a scene
 * and save a picture of a build. Each command acts on the same stage, projects and hooks that the
 * fixture owns, so its effect is read from those objects as well as from its return value. Project
 * steps again follow the hand-driven clock. The picture test also writes to the test output
 * folder.
 */
#include "stage/fixtures/Gui.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/projects/debug/ProjectDebug.hpp"
#include "stage/projects/ProjectsFixture.hpp"

#include <QImage>
#include <gtest/gtest.h>
#include <filesystem>

namespace kobble::stage::test {
namespace KOBBLE_TEST_UNIT {

// The base class is built first, so the stage, projects, world, hooks and clock exist before debug
// is given them, and debug is destroyed before they are.
struct DebugFixture : ProjectsFixture {
    ProjectDebug debug{stage, projects, world, stageHooks, clock};
};

TEST(ProjectDebug, StatusNamesEveryProjectAndTheRefusal) {
    DebugFixture f;
    EXPECT_EQ(f.debug.status(), "builds 0, claims 0");
    PetActor& duck = f.place(1, "floor-1", 300);
    PetActor& penguin = f.place(2, "floor-1", 1200);
    // With both pets hidden nobody can build, so the status gives the reason and the state of the
    // pets in place of the list of builds. A later successful start brings the list back.
    duck.hidden = penguin.hidden = true;
    f.debug.startProject("robot", true);
    EXPECT_TRUE(f.debug.status().starts_with("no build: no pet free to build: ")) << f.debug.status();
    EXPECT_NE(f.debug.status().find(" idle hidden"), std::string::npos);
    duck.hidden = penguin.hidden = false;

    f.debug.startProject("robot", true);
    f.clock.advance(3);
    f.debug.startProject("snowman", true);
    f.clock.advance(0.8);
    // The robot has had 3 + 0.8 = 3.8 s and is done, while the snowman has had 0.8 s and is at
    // step 1. Builds are listed in the order they were started.
    EXPECT_EQ(f.debug.status(), "builds 2: robot step 4 done, snowman step 1, claims 0");
}

TEST(ProjectDebug, ACrowdOfOneAndAHaterComeToTheFinishedProject) {
    DebugFixture f;
    f.place(1, "floor-1", 600);
    f.place(2, "floor-1", 1100);
    f.place(3, "floor-1", 1400);
    f.debug.startProject("tower", true);
    f.clock.advance(3);
    // Three pets are out and one is the builder, which leaves exactly two to come: one for the
    // crowd and one hater. The hater's visit is the last one recorded, marked as wrecked.
    f.projects.debugCrowd(1, true);
    f.clock.advance(30);
    ASSERT_EQ(f.visited.size(), 2u);
    EXPECT_TRUE(f.visited.back().wrecked);
}

// Two items cover both ways of having a belonging: a ridden one that names the prop "bike", and a
// carried one with no prop name. The middle of the three sizes, 56 for the bike, feeds the ride
// height checked below, so changing it breaks that check.
std::shared_ptr<const content::BelongingCatalog> catalog() {
    using How = content::BelongingDefinition::How;
    auto made = std::make_shared<content::BelongingCatalog>();
    made->items = {
        content::BelongingDefinition::make("redBike", "Red bike", std::nullopt, How::ridden, "bike", "#E5484D",
                                           "#241F2B", std::nullopt, 0.2, {40, 56, 70}, true),
        content::BelongingDefinition::make("kite", "Kite", std::nullopt, How::carried, std::nullopt, "#5B8DEF",
                                           "#F6C445", std::nullopt, 0.1, {30, 40, 50}),
    };
    return made;
}

TEST(ProjectDebug, ABelongingIsPresentedOnTheFirstPetAloneAndSizedByTheCatalogue) {
    DebugFixture f;
    f.projects.setBelongingCatalog(catalog());
    PetActor& duck = f.place(1, "floor-1", 600);
    PetActor& penguin = f.place(2, "floor-1", 1100);
    // The pet placed first need not be the first entry of actors(), and the command takes that
    // first entry, so the test looks up which pet it will be.
    const bool duckFirst = f.stage.actors().begin()->first == duck.pet.id;
    PetActor& first = duckFirst ? duck : penguin;
    PetActor& other = duckFirst ? penguin : duck;
    // Turned left beforehand so that the later check shows the command turning it right. The other
    // pet's borrowed bike likewise gives the command something to clear away.
    first.facingLeft = true;
    f.projects.setBorrowed({{other.pet.id, {.item = "redBike", .prop = "bike",
                                            .how = content::BelongingDefinition::How::ridden}}});
    ASSERT_EQ(f.projects.belongings().parked().size(), 1u);

    // A name the catalogue lacks gives no place.
    EXPECT_FALSE(f.debug.presentBelonging("unicycle", false));
    const auto at = f.debug.presentBelonging("redBike", true);
    ASSERT_TRUE(at);
    EXPECT_EQ(*at, (StagePoint{first.position, 1}));
    EXPECT_TRUE(f.projects.belongings().borrowed().empty());
    EXPECT_TRUE(f.projects.belongings().parked().empty());
    EXPECT_EQ(other.sprite->alpha(), 0);
    EXPECT_FALSE(first.facingLeft);
    EXPECT_EQ(first.mode, ActorMode(mode::Scripted{}));
    const auto* shown = f.projects.belongings().shown(first.pet.id);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->mode, BelongingMode::riding);
    EXPECT_TRUE(shown->prop.nitro);
    EXPECT_EQ(first.sprite->look().ride, render::RideStyle::bike);
    // The lift is 20 * 56 / 100 = 11.2 points.
    EXPECT_NEAR(first.rideLift, 20 * 56.0 / 100, 1e-9); // the catalogue's 56 points for medium pets

    // Not riding: the bike is parked beside the sitting pet; a kite is held.
    ASSERT_TRUE(f.debug.presentBelonging("redBike", false));
    EXPECT_EQ(f.projects.belongings().parked().size(), 1u);
    EXPECT_FALSE(f.projects.belongings().shown(first.pet.id));
    EXPECT_EQ(first.pose(), core::Pose::sit);
    ASSERT_TRUE(f.debug.presentBelonging("kite", false));
    EXPECT_TRUE(f.projects.belongings().parked().empty());
    // A held kite also has the mode called parked, though the list of parked belongings is empty;
    // the two must not be taken for the same thing.
    EXPECT_EQ(f.projects.belongings().shown(first.pet.id)->mode, BelongingMode::parked);
}

// A running surprise whose part "a" someone plays.
struct RunningSurprise final : StageSurprises {
    // Changed by the test after the surprise is installed, and the new value takes effect at once
    // because the hooks refer to this object rather than a copy.
    std::optional<core::Uuid> lead;
    bool surpriseRunning() const override { return true; }
    std::optional<core::Uuid> surpriseRolePet(std::string_view role) const override {
        return role == "a" ? lead : std::nullopt;
    }
};

TEST(ProjectDebug, TheSceneCentreIsThePetOfPartAOrElseTheFirstPetOut) {
    DebugFixture f;
    PetActor& duck = f.place(1, "floor-1", 600);
    PetActor& penguin = f.place(2, "floor-1", 1100);
    EXPECT_FALSE(f.debug.sceneCenter()); // no surprise runs
    RunningSurprise surprise;
    f.stageHooks.install(surprise);
    surprise.lead = penguin.pet.id;
    EXPECT_EQ(f.debug.sceneCenter(), (StagePoint{penguin.position, 1}));
    // A lead that isn't on the stage counts as no lead, so the search falls back to the pets that
    // are out. The duck is hidden, which leaves the penguin, and with both hidden there is no
    // centre.
    surprise.lead = core::Uuid::random(); // not on the stage
    duck.hidden = true;
    EXPECT_EQ(f.debug.sceneCenter(), (StagePoint{penguin.position, 1}));
    penguin.hidden = true;
    EXPECT_FALSE(f.debug.sceneCenter());
    // The local surprise is destroyed before the fixture, so the fixture's own hooks go back in
    // first; otherwise the stage hooks would still refer to a dead object during teardown.
    f.stageHooks.install(f.hooks);
}

TEST(ProjectDebug, TheProjectFrameShowsTheNewestBuildOverThePaleSky) {
    ensureGui();
    DebugFixture f;
    const auto folder = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage" / "project-debug";
    // Removing the folder keeps a picture from an earlier run from passing for a new one. Just the
    // parent is made again, so the folder itself is left to the code being run.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder.parent_path());
    const core::debug::DebugFolder debugFolder(folder);
    EXPECT_FALSE(f.debug.renderProjectFrame(debugFolder, "wheel.png")) << "nothing to frame";

    f.place(1, "floor-1", 600);
    f.debug.startProject("ferrisWheel", true);
    f.clock.advance(3);
    const auto written = f.debug.renderProjectFrame(debugFolder, "wheel.png");
    ASSERT_TRUE(written.has_value()) << written.error();
    EXPECT_EQ(*written, folder / "wheel.png");
    QImage frame(QString::fromStdString(written->string()));
    // 16 by 5 pet sizes at two pixels a point, rounded outwards.
    EXPECT_NEAR(frame.width(), 16 * 64 * 2, 1);
    // That is 640 pixels, and 2048 for the width; the tolerance of 1 allows for the outward
    // rounding.
    EXPECT_NEAR(frame.height(), 5 * 64 * 2, 1);
    EXPECT_EQ(frame.pixelColor(2, 2), QColor("#CFE8F5")); // empty sky
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage::test
