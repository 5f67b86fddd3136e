/*
 * Renders the wide debug picture of a trouble scene into a folder and checks its size, which file
 * names are accepted and when nothing is written. The tests start the GUI before building the
 * world and give each picture folder its own name, so they do not disturb one another.
 */
#include "TroubleFixture.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/trouble/debug/TroubleDebugVerbs.hpp"

#include <QImage>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// A private folder of its own for each test's pictures.
std::filesystem::path privateFolder(const std::string& name) {
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage" / name;
    // Pictures left by an earlier run would otherwise pass for new ones.
    std::filesystem::remove_all(dir);
    // Only the parent is made here: `mkdir` has to create the folder itself, since it would not
    // change the mode of one that exists.
    std::filesystem::create_directories(dir.parent_path());
    ::mkdir(dir.c_str(), 0700);
    return dir;
}

TEST(TroubleFrame, TheWideFrameTakesInEveryPetOnTheFirstPetsDisplay) {
    test::ensureGui();
    test::TroubleFixture f;
    f.place(3, "floor-1", 300);
    f.place(4, "floor-1", 1500);
    const core::debug::DebugFolder folder(privateFolder("trouble-frame"));
    const auto written = renderWideFrame(f.stage, folder, "trouble-wide.png");
    ASSERT_TRUE(written) << written.error();
    const QImage image(QString::fromStdString(written->string()));
    ASSERT_FALSE(image.isNull());
    const double s = f.stage.pointSize();
    // 1200 points between the outermost pets, 2.5 pet sizes beyond each, at two pixels a point.
    EXPECT_NEAR(image.width(), 2 * (1200 + 5 * s), 2);
    // The pets share one floor, so the height comes from the minimum and not from their spread.
    EXPECT_NEAR(image.height(), 2 * 5 * s, 2) << "at least 5 pet sizes high";
}

TEST(TroubleFrame, OnlyPlainNamesAreWrittenAndNeverThroughALink) {
    test::ensureGui();
    test::TroubleFixture f;
    const auto dir = privateFolder("trouble-names");
    const core::debug::DebugFolder folder(dir);
    struct Case {
        const char* name;
        bool written;
    };
    // Beside one good name, the others bring a capital, a path, an underscore, a missing or
    // different ending, or nothing before the ending.
    for (const Case c : {Case{"wide-1.png", true}, Case{"Wide.png", false}, Case{"../wide.png", false},
                         Case{"a/b.png", false}, Case{"wide_1.png", false}, Case{"wide", false},
                         Case{".png", false}, Case{"wide.txt", false}})
        EXPECT_EQ(renderWideFrame(f.stage, folder, c.name).has_value(), c.written) << c.name;

    const auto outside = dir.parent_path() / "trouble-outside.txt";
    { std::ofstream(outside) << "keep"; }
    // The link's name is a permitted one, so the refusal below is due to the link alone.
    std::filesystem::create_symlink(outside, dir / "planted.png");
    EXPECT_FALSE(renderWideFrame(f.stage, folder, "planted.png"));
    std::ifstream kept(outside);
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "keep");
}

TEST(TroubleFrame, WithNoPetInViewNothingIsWritten) {
    test::ensureGui();
    test::TroubleFixture f;
    // These two are the only pets placed in this world.
    f.culprit.hidden = f.victim.hidden = true;
    const auto dir = privateFolder("trouble-empty");
    EXPECT_FALSE(renderWideFrame(f.stage, core::debug::DebugFolder(dir), "empty.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
