/*
 * Runs debug verbs as lists of words against a fixture stage and checks both their replies and
 * their effects. One verb starts a reaction or reports the current one; the other writes the
 * display's picture to a folder. The verbs share the fixture's reactions, stage and clock, so a
 * started reaction ends when the fixture plays time forward, and a picture shows whatever moment
 * the test has played to.
 */
#include "stage/reactions/debug/ReactionDebugVerbs.hpp"

#include "stage/reactions/ReactionsFixture.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

TEST(ReactionVerbs, AReactionPlaysOnTheFirstPetInViewForItsSecondsOnly) {
    test::ReactionsFixture f;
    core::debug::DebugVerbs verbs;
    addReactionDebugVerbs(verbs, f.reactions, f.stage, f.clock);
    EXPECT_EQ(verbs.run({"reaction"}).value_or(""), "No reaction.");
    // Covers an unknown name and seconds that are not a number, negative or far too long. The
    // first case has just two words, hence the size check before the third is printed.
    for (const auto& refused : std::vector<core::debug::DebugWords>{
             {"reaction", "dance"}, {"reaction", "shiver", "nan"}, {"reaction", "shiver", "-1"}, {"reaction", "shiver", "1e9"}})
        EXPECT_FALSE(verbs.run(refused)) << refused[1] << " " << (refused.size() > 2 ? refused[2] : "");

    const auto played = verbs.run({"reaction", "packBag", "5", "Off", "we", "go"});
    ASSERT_TRUE(played) << played.error();
    EXPECT_EQ(*played, "Playing packBag.");
    EXPECT_FALSE(f.pet().facingLeft); // its card stands to the right
    f.play(3);
    // A newer reaction is not ended by the older one's time.
    ASSERT_TRUE(verbs.run({"reaction", "shiver", "10"}));
    // Now 5.5 s in: packBag would have ended at 5 s, but shiver began at 3 s and runs to 13 s.
    f.play(2.5);
    EXPECT_EQ(verbs.run({"reaction"}).value_or(""), "Playing shiver.");
    // 13.5 s in, so shiver's own time is over too.
    f.play(8);
    EXPECT_EQ(verbs.run({"reaction"}).value_or(""), "No reaction.");
}

// A picture of the newsflash in flight, written only under a checked name in the private folder.
TEST(ReactionVerbs, TheDisplayFrameShowsTheNewsflashInFlight) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "kobble-reaction-debug-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the path may be read from the
    // string only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path base = pattern;
    test::ReactionsFixture f;
    core::debug::DebugVerbs verbs{core::debug::DebugFolder(base / "debug")};
    addReactionDebugVerbs(verbs, f.reactions, f.stage, f.clock);
    ASSERT_TRUE(f.deliver(test::CardsFixture::alert(helpers::DeliveryStyle::newsflash),
                          {.pet = test::samplePet(1).id, .look = test::ReactionsFixture::look(AlertReaction::readNews)}));
    f.play(1.45); // mid-flight
    for (const auto& refused : {"../flight.png", "Flight.png", "flight.txt.png/x", "flight"})
        EXPECT_FALSE(verbs.run({"display-frame", refused})) << refused;
    const auto written = verbs.run({"display-frame", "newsflash-flight.png"});
    ASSERT_TRUE(written) << written.error();
    EXPECT_EQ(fs::path(*written), base / "debug" / "newsflash-flight.png");
    // A single permission bit for group or others would make this comparison fail.
    EXPECT_EQ(fs::status(base / "debug").permissions() & fs::perms::all, fs::perms::owner_all);
    const QImage picture(QString::fromStdString(*written));
    EXPECT_FALSE(picture.isNull());
    // The temporary folder is removed below, so the picture is copied out first; overwriting lets
    // a second run succeed.
    const auto kept = fs::path(KOBBLE_TEST_OUTPUT_DIR) / "stage" / "newsflash-flight.png";
    fs::create_directories(kept.parent_path());
    fs::copy_file(*written, kept, fs::copy_options::overwrite_existing);
    fs::remove_all(base);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
