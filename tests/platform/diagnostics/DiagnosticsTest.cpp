/*
 * Runs Diagnostics on a temporary folder of each test's own and checks what it leaves on disk: the
 * log, the trail, the marker of a run in progress and the rotated log. Files of an earlier run are
 * planted before start, lines then go in through write or breadcrumb, and the folder is read back
 * as text, mostly after quit. The clock is a function the test hands in, so expected stamps can be
 * spelled out in full. The crash test does its logging in a child process that dies, and the
 * parent reads the log left in the shared folder.
 */
#include "platform/diagnostics/Diagnostics.hpp"
#include "core/fixtures/RemoveFolder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using testing::HasSubstr;

// The fraction is there to tell the two forms of time apart: log and trail lines show
// 03:45:12.345, while the marker holds 03:45:12Z.
const core::Date kNow = core::Date::fromSeconds(1797392712.345); // 2026-12-16T03:45:12.345Z

// A file that can't be opened reads as the empty text, just as an empty file does.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read at once.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// A process id that belonged to a process that has ended.
pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        // _exit skips the exit handlers and stream buffers copied from the test process, which
        // would otherwise run or be flushed twice.
        _exit(0);
    }
    // Until it is waited for, an ended child stays in the process table and its id still counts as
    // existing.
    waitpid(child, nullptr, 0);
    return child;
}

// Holds the folder that make and previousRun share; a test that needs an earlier run calls
// previousRun first, then make and start.
class DiagnosticsTest : public testing::Test {
protected:
    void SetUp() override {
        // With run() giving 4242, the test ExportsTheFolderAsOneArchive works in
        // kobble-diagnostics-4242-ExportsTheFolderAsOneArchive.
        folder = std::filesystem::temp_directory_path() /
                 ("kobble-diagnostics-" + run() + "-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run killed before TearDown may have left under the same name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { kobble::test::removeFolder(folder); }

    // This run's own part of the folders' names, so that two suites run at once on one machine keep
    // out of each other's: the process id of the run, kept in the environment for the death tests'
    // children, which run the suite again.
    static std::string run() {
        constexpr const char* variable = "KOBBLE_DIAGNOSTICS_TEST_RUN";
        if (const char* inherited = std::getenv(variable)) return inherited;
        const std::string own = std::to_string(getpid());
        // A process started from this one inherits the value: if the parent is 4242 and the child
        // 4250, both get "4242" and so the same folder.
        setenv(variable, own.c_str(), 0);
        return own;
    }

    // The object is built straight in the caller's variable, without a copy or a move. Its version
    // differs from previousRun's 1.9 (6), so a test can see whose version it reads.
    Diagnostics make() { return Diagnostics(folder, "2.0 (7)", [] { return kNow; }); }
    // The marker has three lines: version, start time and process id. The id is passed as text so
    // that a test can plant one that is not a number.
    void previousRun(const std::string& pidLine, const std::string& trail) {
        writeFile(folder / "running.txt", "1.9 (6)\n2026-12-15T01:00:00Z\n" + pidLine + "\n");
        writeFile(folder / "trail.txt", trail);
    }

    std::filesystem::path folder;
};

TEST_F(DiagnosticsTest, FirstLaunchLogsOnlyTheLaunchLineAndWritesTheMarker) {
    auto diagnostics = make();
    diagnostics.start();
    diagnostics.quit();
    EXPECT_EQ(diagnostics.unexpected(), std::nullopt);
    const std::string log = readAll(folder / "log.txt");
    // The rest of the launch line depends on the machine, so it is checked in pieces. The clock
    // stands still, which is why launch and quit carry the same stamp.
    EXPECT_THAT(log, testing::StartsWith("2026-12-16T03:45:12.345 launch 2.0 (7), Linux "));
    EXPECT_THAT(log, HasSubstr(" cores, "));
    EXPECT_THAT(log, testing::EndsWith("\n2026-12-16T03:45:12.345 quit\n"));
    EXPECT_FALSE(std::filesystem::exists(folder / "running.txt")) << "a clean quit removes its marker";
}

// A marker whose process has ended, or whose id can't be read, counts as a run that broke off. The
// log then names the last line of the old trail: "a\nb\n" gives b, and an empty trail gives
// "nothing logged".
TEST_F(DiagnosticsTest, PreviousRunsThatNeverQuit) {
    const struct {
        std::string pidLine;
        std::string trail;
        std::string last;
    } cases[] = {
        {std::to_string(endedProcess()), "a\nb\n", "b"},
        {"not-a-number", "only\n", "only"},
        {std::to_string(endedProcess()), "", "nothing logged"},
    };
    for (const auto& c : cases) {
        // Without this the line logged for an earlier case could satisfy the check of a later one.
        std::filesystem::remove(folder / "log.txt");
        previousRun(c.pidLine, c.trail);
        auto diagnostics = make();
        diagnostics.start();
        diagnostics.quit();
        const auto unexpected = diagnostics.unexpected();
        ASSERT_TRUE(unexpected) << c.pidLine;
        EXPECT_EQ(unexpected->version, "1.9 (6)");
        // The marker's 2026-12-15T01:00:00Z is 96312 seconds (1 day, 2:45:12) before kNow's whole
        // second: 1797392712 - 96312 = 1797296400.
        EXPECT_EQ(unexpected->started, core::Date::fromSeconds(1797296400));
        EXPECT_EQ(unexpected->trail.empty(), c.trail.empty());
        EXPECT_THAT(readAll(folder / "log.txt"),
                    HasSubstr(" previous run ended unexpectedly (1.9 (6)); last: " + c.last + "\n"));
        EXPECT_EQ(readAll(folder / "trail.txt"), "") << "the trail starts empty for the new run";
    }
}

TEST_F(DiagnosticsTest, AMarkerOfACopyStillRunningIsNoCrashAndQuitLeavesAnothersMarker) {
    previousRun(std::to_string(getpid()), "x\n"); // this very process runs the same program file
    auto diagnostics = make();
    diagnostics.start();
    EXPECT_EQ(diagnostics.unexpected(), std::nullopt);
    // The new run takes the marker over even though the copy it named is still running: version
    // and time are now its own.
    EXPECT_EQ(readAll(folder / "running.txt"), "2.0 (7)\n2026-12-16T03:45:12Z\n" + std::to_string(getpid()) + "\n");

    // Version and time match this run's marker and just the process id differs, so the id is what
    // makes quit leave the file alone.
    writeFile(folder / "running.txt", "2.0 (7)\n2026-12-16T03:45:12Z\n" + std::to_string(endedProcess()) + "\n");
    diagnostics.quit();
    EXPECT_TRUE(std::filesystem::exists(folder / "running.txt"));
}

TEST_F(DiagnosticsTest, TheTrailKeepsTheNewestThirty) {
    auto diagnostics = make();
    diagnostics.start();
    // One more than the trail holds: step 1 drops out, which leaves step 2 to step 31, thirty
    // entries.
    for (int i = 1; i <= 31; ++i) {
        diagnostics.breadcrumb("step " + std::to_string(i));
    }
    diagnostics.quit();
    // The trail can still be read after quit, and quit's own line is not in it: the newest entry
    // stays step 31.
    const auto trail = diagnostics.trail();
    // Has to stop the test on failure, since front and back below may not be called on an empty
    // trail.
    ASSERT_EQ(trail.size(), Diagnostics::trailLimit);
    EXPECT_EQ(trail.front(), "2026-12-16T03:45:12.345 step 2");
    EXPECT_EQ(trail.back(), "2026-12-16T03:45:12.345 step 31");
    const std::string file = readAll(folder / "trail.txt");
    EXPECT_THAT(file, testing::StartsWith(trail.front() + "\n"));
    EXPECT_THAT(file, testing::EndsWith(trail.back() + "\n"));
    EXPECT_THAT(readAll(folder / "log.txt"), HasSubstr(" step 1\n")) << "every breadcrumb is logged";
}

TEST_F(DiagnosticsTest, RotatesOnlyALogLargerThanAMillionBytes) {
    // The limit itself and one byte more. The launch line takes the first log past a million bytes
    // too, yet no rotation follows, so this limit applies to the size found at the start, not to
    // the growing log.
    for (const std::size_t size : {1'000'000u, 1'000'001u}) {
        // A rotated log left by an earlier case would be taken for this one's.
        std::filesystem::remove(folder / "log.1.txt");
        writeFile(folder / "log.txt", std::string(size, 'x'));
        auto diagnostics = make();
        diagnostics.start();
        diagnostics.quit();
        EXPECT_EQ(std::filesystem::exists(folder / "log.1.txt"), size > Diagnostics::rotateAbove) << size;
    }
}

// A hostile peer can make the program log as fast as it likes: one line said over and over is
// written a few times a minute, and the count of the rest once the minute is over.
TEST_F(DiagnosticsTest, ALineSaidOverAndOverIsWrittenAFewTimesAMinute) {
    // Captured by reference below, so changing it moves the clock Diagnostics sees. It is declared
    // first so that it outlives the object that reads it.
    core::Date now = kNow;
    Diagnostics diagnostics(folder, "2.0 (7)", [&now] { return now; });
    diagnostics.start();
    // The clock doesn't move during the loop, so all these lines fall within one minute. At 51
    // bytes a line, writing them all would take 5.1 million bytes.
    for (int i = 0; i < 100'000; ++i) diagnostics.write("friends: Poked about visit");
    // Sixty seconds are enough to end the minute, after which the count of left-out lines can be
    // logged.
    now = now.adding(60);
    diagnostics.write("friends: Poked about friend");
    diagnostics.quit();

    const std::string log = readAll(folder / "log.txt");
    EXPECT_LT(log.size(), 4'000u);
    // 100000 lines less the 20 written leaves 99980. The number is spelled out here, so a change
    // of sameLineEachMinute has to change it too.
    EXPECT_NE(log.find(" 99980 repeated lines were left out of the last minute\n"), std::string::npos);
    EXPECT_NE(log.find("friends: Poked about friend"), std::string::npos);
    std::size_t said = 0;
    for (std::size_t at = log.find("Poked about visit"); at != std::string::npos; at = log.find("Poked about visit", at + 1))
        ++said;
    EXPECT_EQ(said, static_cast<std::size_t>(Diagnostics::sameLineEachMinute));
}

// However many different lines come, and however fast, the folder holds a few megabytes.
TEST_F(DiagnosticsTest, AFloodOfLinesLeavesTheFolderWithinAFewMegabytes) {
    auto diagnostics = make();
    diagnostics.start();
    // The running number makes each line different, so the limit on repeated lines doesn't hold
    // them back. With up to 97 bytes a line, about 19 million bytes are offered.
    const std::string filler(60, 'x');
    for (int i = 0; i < 200'000; ++i) diagnostics.write("line " + std::to_string(i) + " " + filler);
    diagnostics.quit();

    std::uintmax_t held = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) held += entry.file_size();
    // Room for the current log and one rotated log at their limit, with 100000 bytes to spare for
    // the small files and for overshoot.
    EXPECT_LT(held, 2 * Diagnostics::rotateWhileRunningAbove + 100'000) << "bytes in the folder";
    EXPECT_TRUE(std::filesystem::exists(folder / "log.1.txt")) << "rotated while running";
    EXPECT_NE(readAll(folder / "log.txt").find(" quit\n"), std::string::npos);
}

TEST_F(DiagnosticsTest, ExportsTheFolderAsOneArchive) {
    auto diagnostics = make();
    diagnostics.start();
    diagnostics.breadcrumb("hello");
    // Beside the folder, not in it, so the archive can't become part of what it packs. TearDown
    // doesn't reach it there, hence the removal below.
    const auto target = folder.parent_path() / (folder.filename().string() + ".zip");
    ASSERT_TRUE(diagnostics.exportArchive(target));
    int error = 0;
    zip_t* archive = zip_open(target.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        // Copied into strings because the names libzip returns belong to the archive and go away
        // with zip_discard.
        names.emplace_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    }
    zip_discard(archive);
    std::filesystem::remove(target);
    // The marker is in the list because the export happens before quit, which removes it.
    EXPECT_THAT(names, testing::UnorderedElementsAre("log.txt", "trail.txt", "running.txt"));
    EXPECT_EQ(Diagnostics::archiveName(kNow), "Kobble diagnostics 2026-12-16.zip");

    // The target's parent folder doesn't exist: the export reports false and doesn't create it.
    EXPECT_FALSE(diagnostics.exportArchive(folder / "no-such-folder" / "x.zip"));
    diagnostics.quit();
}

// Looks at the path itself, not at what a link points to, and keeps just the read, write and
// execute bits: a mode of 02700 gives 0700.
std::filesystem::perms accessOf(const std::filesystem::path& path) {
    return std::filesystem::symlink_status(path).permissions() & std::filesystem::perms::all;
}

TEST_F(DiagnosticsTest, KeepsItsFilesOnlyInAFolderOfItsOwn) {
    const auto elsewhere = folder / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    std::filesystem::create_directory_symlink(elsewhere, folder / "link");
    // The first folder exists with whatever access the user's defaults gave it and must end up as
    // 0700; the second lacks two levels, and both have to be made.
    const struct {
        const char* name;
        std::filesystem::path at;
        bool kept;
    } cases[] = {
        {"an open folder of this user's", folder, true},
        {"a folder still to make", folder / "new" / "Diagnostics", true},
        {"a link to another folder", folder / "link", false},
        {"no data folder", "", false},
    };
    for (const auto& c : cases) {
        Diagnostics diagnostics(c.at, "2.0 (7)", [] { return kNow; });
        // GoogleTest allows one capture of stderr at a time, so each case ends its own before the
        // next begins. It starts before start so that a refusal is caught.
        testing::internal::CaptureStderr();
        diagnostics.start();
        diagnostics.breadcrumb("hello");
        diagnostics.quit();
        const std::string said = testing::internal::GetCapturedStderr();
        // The trail is kept in memory as well, so the breadcrumb counts even where no folder is
        // accepted.
        EXPECT_EQ(diagnostics.trail().size(), 1U) << c.name;
        if (c.kept) {
            EXPECT_EQ(accessOf(c.at), std::filesystem::perms::owner_all) << c.name;
            EXPECT_THAT(readAll(c.at / "log.txt"), HasSubstr(" hello\n")) << c.name;
            EXPECT_EQ(said, "") << c.name;
        } else {
            EXPECT_THAT(said, HasSubstr("diagnostics go to the system log only")) << c.name;
            EXPECT_FALSE(diagnostics.exportArchive(folder / "x.zip")) << c.name;
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere)) << "nothing is written through the link";
}

TEST_F(DiagnosticsTest, WritesAndReadsNoFileThroughALink) {
    const auto outside = folder.parent_path() / (folder.filename().string() + "-outside.txt");
    // A well-formed marker, so that its form can't be the reason it goes unread.
    writeFile(outside, "1.9 (6)\n2026-12-15T01:00:00Z\n1\n");
    // The links are in place before start, so opening one of these names and following it would
    // reach the outside file.
    for (const char* name : {"log.txt", ".trail.txt.part", ".running.txt.part", "running.txt"})
        std::filesystem::create_symlink(outside, folder / name);
    auto diagnostics = make();
    diagnostics.start();
    diagnostics.breadcrumb("hello");
    diagnostics.quit();
    EXPECT_EQ(readAll(outside), "1.9 (6)\n2026-12-15T01:00:00Z\n1\n");
    EXPECT_EQ(diagnostics.unexpected(), std::nullopt) << "a linked marker is not read";
    std::filesystem::remove(outside);
}

TEST_F(DiagnosticsTest, ACrashLeavesItsLineInTheLog) {
    // In this style the test program is started again for each death test. The child goes through
    // SetUp too, which empties the folder the parent will read, so the log holds the lines of the
    // latest child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto crash = [this] {
        auto diagnostics = make();
        diagnostics.start();
        std::raise(SIGSEGV);
    };
    // The process must still die of SIGSEGV itself: a handler that logged the crash and then
    // exited normally would fail here.
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), "");
    // The stamp is checked by its shape: 2026-12-16T03:45:12.345 has 23 characters.
    EXPECT_THAT(readAll(folder / "log.txt"), testing::ContainsRegex("(^|\n)[0-9T:.-]{23} crash: signal 11\n"));

    // The killed child never got to quit, so its marker is still there and would count as a
    // previous run.
    std::filesystem::remove(folder / "running.txt");
    const auto uncaught = [this] {
        auto diagnostics = make();
        diagnostics.start();
        try {
            throw std::runtime_error("boom");
        } catch (...) {
            // Called inside the catch block, where the exception is still the current one and its
            // type and text can be looked up. An exception that left the statement would be caught
            // by GoogleTest instead of ending the process.
            std::terminate(); // as when nothing catches it
        }
    };
    EXPECT_EXIT(uncaught(), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(readAll(folder / "log.txt"), HasSubstr(" uncaught exception std::runtime_error: boom\n"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
