/*
 * Checks the debug folder's rules for names and permissions, and the table that runs debug verbs
 * by name. The folder cases use real directories under a temporary base that the fixture makes
 * before each case and removes after it. The verb cases register lambdas, run them with lists of
 * words, and compare the answer that is returned or handed to a callback. An answer is a text or
 * an error text, so both kinds are compared directly.
 */
#include "core/debug/DebugVerbs.hpp"
#include "core/fixtures/RemoveFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kobble::core::debug {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

struct FolderFixture : ::testing::Test {
    fs::path base;
    void SetUp() override {
        // mkdtemp writes the name it picked over the X's, so the pattern must be a mutable string
        // and base is taken from it after the call.
        std::string pattern = (fs::temp_directory_path() / "kobble-debug-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
    }
    void TearDown() override { kobble::test::removeFolder(base); }
};

TEST(DebugFolder, NamesArePlainStemsWithAKnownEnding) {
    for (const char* good : {"a.png", "frame-2.png", "status.txt", "dump.json",
                             "0123456789012345678901234567890123456789012345678901234567890123.png"})
        EXPECT_TRUE(DebugFolder::isPlainName(good)) << good;
    // The last name is one digit longer than the longest one accepted above, so the two pin the
    // length limit from both sides.
    for (const char* bad : {"", ".png", "a", "a.PNG", "a.exe", "../a.png", "a/b.png", "Frame.png", "a b.png",
                            "a_b.png", ".hidden.png", "a.png/x.png",
                            "01234567890123456789012345678901234567890123456789012345678901234.png"})
        EXPECT_FALSE(DebugFolder::isPlainName(bad)) << bad;
}

TEST_F(FolderFixture, TheFolderIsMadePrivateAndRefusedWhenItIsALinkOrOpenToOthers) {
    const DebugFolder folder(base / "debug");
    const auto file = folder.file("frame.png");
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(*file, base / "debug" / "frame.png");
    // The mode is read with lstat, which would report a link itself, and 0777 masks off the file
    // type bits.
    struct stat info {};
    ASSERT_EQ(::lstat((base / "debug").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_FALSE(folder.file("../frame.png"));

    // The link's target is itself private, so the link is the one reason left to refuse it.
    fs::create_directory(base / "elsewhere");
    ::chmod((base / "elsewhere").c_str(), 0700);
    fs::create_directory_symlink(base / "elsewhere", base / "linked");
    EXPECT_FALSE(DebugFolder(base / "linked").file("frame.png")) << "a link is not followed";

    // The mode is set by chmod because the umask could strip the very bits this case needs.
    fs::create_directory(base / "open");
    ::chmod((base / "open").c_str(), 0755);
    EXPECT_FALSE(DebugFolder(base / "open").file("frame.png")) << "a folder others can read is not ours";

    EXPECT_FALSE(DebugFolder(base / "missing" / "deeper").file("frame.png")) << "only the last folder is made";
}

TEST(DebugVerbs, RunsTheNamedVerbWithTheRestAndListsTheVerbsOtherwise) {
    DebugVerbs verbs;
    DebugWords heard;
    // Added first but listed last in the usage below, which is ordered by name. The spacing inside
    // the text is kept.
    verbs.add({"zeta", "zeta   last", [](const DebugWords&) -> DebugAnswer { return "z"; }});
    verbs.add({"echo", "echo WORDS", [&heard](const DebugWords& words) -> DebugAnswer {
                   heard = words;
                   if (words.empty()) return std::unexpected(std::string("Say something."));
                   return words.front();
               }});
    // A second verb of the same name changes nothing: echo still answers "hi", and the usage shows
    // the first text.
    verbs.add({"echo", "echo again", [](const DebugWords&) -> DebugAnswer { return "second"; }});

    EXPECT_EQ(verbs.run({"echo", "hi", "there"}), "hi");
    EXPECT_EQ(heard, (DebugWords{"hi", "there"}));
    EXPECT_EQ(verbs.run({"echo"}), std::unexpected(std::string("Say something.")));
    // No words at all is a plain request for the usage and so a normal answer, while an unknown
    // verb gets the usage inside an error.
    EXPECT_EQ(verbs.run({}), "Usage: kobble debug VERB ...\n  echo WORDS\n  zeta   last");
    const auto unknown = verbs.run({"nope"});
    ASSERT_FALSE(unknown);
    EXPECT_TRUE(unknown.error().starts_with("Unknown debug verb nope.\nUsage:")) << unknown.error();
}

TEST(DebugVerbs, AVerbThatAnswersLaterRepliesOnceItsWorkEnds) {
    DebugVerbs verbs;
    // Holds the reply that "ask" was handed, so the test itself decides when the work ends.
    DebugReply waiting;
    verbs.add(DebugLaterVerb{"ask", "ask   answers later", [&waiting](const DebugWords&, DebugReply reply) {
                                 waiting = std::move(reply);
                             }});
    verbs.add({"now", "now", [](const DebugWords& words) -> DebugAnswer { return std::to_string(words.size()); }});

    std::vector<DebugAnswer> replies;
    const auto keep = [&replies](DebugAnswer answer) { replies.push_back(std::move(answer)); };
    verbs.run({"now", "a", "b"}, keep);
    EXPECT_EQ(replies, (std::vector<DebugAnswer>{"2"})) << "a verb that answers at once replies at once";
    verbs.run({"ask"}, keep);
    // Still one, since "ask" has stored its reply without calling it.
    EXPECT_EQ(replies.size(), 1u);
    ASSERT_TRUE(waiting);
    waiting("done");
    EXPECT_EQ(replies.back(), "done");
    // Without a callback there is nowhere to send a late answer, so run returns an error instead
    // of calling the verb.
    EXPECT_EQ(verbs.run({"ask"}), std::unexpected(std::string("ask answers later, on the bus.")));
    EXPECT_EQ(verbs.usage(), "Usage: kobble debug VERB ...\n  ask   answers later\n  now");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core::debug
