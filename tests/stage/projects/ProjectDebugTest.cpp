/*
 * Drives the debug commands for projects and checks what they report: the one-line status, a crowd
 * with a hater, and a picture written to disk. Commands only start things, so each test advances
 * the clock before it looks at the result. The picture test also checks which names are accepted
 * and who may open the folders.
 */
#include "stage/fixtures/Gui.hpp"
#include "stage/projects/ProjectDebug.hpp"
#include "stage/projects/ProjectsFixture.hpp"

#include <QImage>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kobble::stage::test {
namespace KOBBLE_TEST_UNIT {

struct DebugFixture : ProjectsFixture {
    // Built after the base's stage, projects, world and clock, which it is given, and destroyed
    // before them.
    ProjectDebug debug{stage, projects, world, clock};
};

TEST(ProjectDebug, StatusNamesEveryProjectAndTheRefusal) {
    DebugFixture f;
    EXPECT_EQ(f.debug.status(), "builds 0, claims 0");
    PetActor& duck = f.place(1, "floor-1", 300);
    PetActor& penguin = f.place(2, "floor-1", 1200);
    // With both pets hidden nobody can build, so the command is refused and the status gives the
    // reason and the state of the pets in place of the counts.
    duck.hidden = penguin.hidden = true;
    f.debug.startProject("robot", true);
    EXPECT_TRUE(f.debug.status().starts_with("no build: no pet free to build: ")) << f.debug.status();
    EXPECT_NE(f.debug.status().find(" idle hidden"), std::string::npos);
    duck.hidden = penguin.hidden = false;

    f.debug.startProject("robot", true);
    f.clock.advance(3);
    f.debug.startProject("snowman", true);
    // Three seconds took the robot through all four steps, and 0.8 s is enough for the snowman's
    // first, so one status line shows a finished and a growing project.
    f.clock.advance(0.8);
    EXPECT_EQ(f.debug.status(), "builds 2: robot step 4 done, snowman step 1, claims 0");
}

TEST(ProjectDebug, ACrowdOfOneAndAHaterComeToTheFinishedProject) {
    DebugFixture f;
    f.place(1, "floor-1", 600);
    f.place(2, "floor-1", 1100);
    f.place(3, "floor-1", 1400);
    f.debug.startProject("tower", true);
    f.clock.advance(3);
    // One admirer and the hater make two visits, which with the builder uses up all three pets.
    f.debug.crowd(1, true);
    f.clock.advance(30);
    ASSERT_EQ(f.visited.size(), 2u);
    EXPECT_TRUE(f.visited.back().wrecked);
}

TEST(ProjectDebug, FramesGoIntoAPrivateFolderUnderPlainNamesOnly) {
    ensureGui();
    DebugFixture f;
    f.place(1, "floor-1", 600);
    f.debug.startProject("ferrisWheel", true);
    f.clock.advance(3);

    // Covers an empty name, a way out of the folder, a leading dot, a separator and a space.
    for (const char* bad : {"", "../escape", ".hidden", "a/b", "frame name"})
        EXPECT_EQ(f.debug.renderProjectFrame(bad), std::unexpected(ProjectDebug::FrameError::badName)) << bad;

    const auto written = f.debug.renderProjectFrame("wheel");
    ASSERT_TRUE(written.has_value());
    ASSERT_TRUE(f.debug.folder().has_value());
    // The picture lies two levels down, in a subfolder of the debug folder, and the permissions of
    // both folders are checked.
    EXPECT_EQ(written->parent_path().parent_path(), *f.debug.folder());
    EXPECT_NE(f.debug.folder()->filename().string(), "build-frames"); // a name of its own, not a fixed one
    for (const auto& dir : {*f.debug.folder(), written->parent_path()}) {
        struct stat info {};
        // lstat looks at the entry itself and does not follow a link. The mask keeps the
        // permission bits and drops the file type, leaving 0700: access for the owner alone.
        ASSERT_EQ(::lstat(dir.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << dir;
    }
    QImage frame(QString::fromStdString(written->string()));
    // 16 by 5 pet sizes at two pixels a point, rounded outwards.
    EXPECT_NEAR(frame.width(), 16 * 64 * 2, 1);
    // The expected picture is 2048 by 640 pixels, give or take the rounding. One that failed to
    // load would have no size and fail here.
    EXPECT_NEAR(frame.height(), 5 * 64 * 2, 1);
    EXPECT_EQ(frame.pixelColor(2, 2), QColor("#CFE8F5")); // empty sky

    std::filesystem::remove_all(*f.debug.folder());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage::test
