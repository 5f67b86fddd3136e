#include "e2e/fixtures/Home.hpp"
#include "e2e/fixtures/Program.hpp"
#include "e2e/fixtures/SessionBus.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

constexpr double exitSeconds = patience;

std::vector<std::string> with(std::vector<std::string> environment, const std::vector<std::string>& more) {
    environment.insert(environment.end(), more.begin(), more.end());
    return environment;
}

// An X display no server answers on.
std::string deadDisplay() {
    int number = 90;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
    return ":" + std::to_string(number);
}

TEST(KobbleCommandLine, WithoutItsDisplayKobbleNamesItAndFails) {
    Home home;
    const std::string display = deadDisplay();
    Program kobble({KOBBLE_BINARY}, with(home.environment(), {"DISPLAY=" + display}), home.root / "kobble.log");
    EXPECT_EQ(kobble.waitForExit(exitSeconds), 1) << kobble.output();
    EXPECT_EQ(kobble.output(), "Kobble couldn't open the display " + display + ".\n");
    EXPECT_FALSE(fs::exists(home.data())) << "no household without a display";

    Program empty({KOBBLE_BINARY}, with(home.environment(), {"DISPLAY="}), home.root / "empty.log");
    EXPECT_EQ(empty.waitForExit(exitSeconds), 1) << empty.output();
    EXPECT_EQ(empty.output(), "Kobble couldn't open a display: DISPLAY is set but empty.\n");
}

// Without a running Kobble, on a bus of their own: a wrong word is refused and starts nothing, the
// version and the help answer.
TEST(KobbleCommandLine, AWrongWordIsRefusedAndNeverStartsKobble) {
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string output;
    };
    const std::string usage = "Usage: kobble [VERB ...]; `kobble help` lists the verbs.\n";
    const Case cases[] = {
        {{"frobnicate"}, 2, "Unknown verb frobnicate.\n" + usage},
        {{"-x"}, 2, "Unknown option -x.\n" + usage},
        {{"say"}, 2, "Say what?\n" + usage},
        {{"hold", "/no/such/file.pdf"}, 2, "Can't find /no/such/file.pdf.\n" + usage},
        {{"--version"}, 0, "Kobble " KOBBLE_VERSION_TEXT "\n"},
        {{"-v"}, 0, "Kobble " KOBBLE_VERSION_TEXT "\n"},
    };
    for (const auto& c : cases) {
        Home home;
        std::vector<std::string> command = onPrivateBus({KOBBLE_BINARY});
        command.insert(command.end(), c.words.begin(), c.words.end());
        Program kobble(command, with(home.environment(), {"QT_QPA_PLATFORM=offscreen"}), home.root / "kobble.log");
        EXPECT_EQ(kobble.waitForExit(exitSeconds), c.status) << c.words.front();
        // After what the bus daemon may say about itself.
        EXPECT_TRUE(kobble.output().ends_with(c.output)) << c.words.front() << ": " << kobble.output();
        EXPECT_FALSE(fs::exists(home.data())) << c.words.front() << " made a household";
    }
    Home home;
    Program help({KOBBLE_BINARY, "--help"}, home.environment(), home.root / "help.log");
    EXPECT_EQ(help.waitForExit(exitSeconds), 0);
    EXPECT_TRUE(help.output().starts_with("Usage: kobble [VERB ...]\n")) << help.output();
}

// Kobble running offscreen on a session bus of its own, and the `kobble` command a user types to it.
class RunningKobble : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pollUntil([&] { return bus.output().find('\n') != std::string::npos; }, exitSeconds))
            << "dbus-daemon did not start";
        const std::string address = bus.output().substr(0, bus.output().find('\n'));
        environment = with(home.environment(), {"QT_QPA_PLATFORM=offscreen", "DBUS_SESSION_BUS_ADDRESS=" + address});
        start();
    }
    // `asUser`: even run by the superuser, Kobble writes only what the files' modes let their
    // owner write, as a user's program does.
    void start(bool asUser = false) {
        std::vector<std::string> command{KOBBLE_BINARY};
        if (asUser) command.insert(command.begin(), {"setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"});
        kobble = std::make_unique<Program>(std::move(command), environment, home.root / "kobble.log");
        ASSERT_TRUE(pollUntil([&] { return run({"pets"}).status == 0; }, exitSeconds)) << kobble->output();
    }
    void TearDown() override {
        if (!kobble) return;
        kill(kobble->pid(), SIGTERM);
        EXPECT_EQ(kobble->waitForExit(exitSeconds), 0) << kobble->output();
    }

    struct Ran {
        std::optional<int> status;
        std::string output;
    };
    Ran run(std::vector<std::string> words) {
        words.insert(words.begin(), KOBBLE_BINARY);
        Program verb(std::move(words), environment, home.root / "verb.log");
        const auto status = verb.waitForExit(exitSeconds);
        return {status, verb.output()};
    }
    // The first pet of the household, once it is stored; empty when it never is.
    std::string firstPet() const {
        std::string name;
        pollUntil(
            [&] {
                try {
                    SQLite::Database db((home.data() / "zida.sqlite").string(), SQLite::OPEN_READONLY);
                    name = db.execAndGet("SELECT name FROM pet ORDER BY position LIMIT 1").getString();
                } catch (const SQLite::Exception&) {
                }
                return !name.empty();
            },
            exitSeconds);
        return name;
    }

    Home home;
    Program bus{privateBusDaemon(), {}, home.root / "bus.log"};
    std::vector<std::string> environment;
    std::unique_ptr<Program> kobble;
};

TEST_F(RunningKobble, VerbsOfFeaturesNotBuiltAndFailedRequestsExitWithAnError) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        // No logind answers on the test's buses, so the computer cannot be kept awake.
        {{"sit-up"}, "The computer can't stay awake right now."},
        {{"surprise"}, "Surprises aren't available yet."},
        {{"pat", "Nobody"}, "That pet isn't in your household."},
        // The household of a skipped onboarding follows no coding: no pet would tell these.
        {{"say", "hi"}, "The helper \u201cBuild results\u201d is off, so no pet would tell it. Turn it on in the Helpers app."},
        {{"agent", "--status", "done"},
         "The helper \u201cCoding agents\u201d is off, so no pet would tell it. Turn it on in the Helpers app."},
        {{"cmd", "--secs", "90"},
         "The helper \u201cLong commands\u201d is off, so no pet would tell it. Turn it on in the Helpers app."},
    };
    for (const auto& [words, sentence] : cases) {
        const auto ran = run(words);
        const std::string verb = words.empty() ? "a second launch" : words.front();
        EXPECT_EQ(ran.status, 1) << verb;
        EXPECT_EQ(ran.output, sentence + "\n") << verb;
    }
}

TEST_F(RunningKobble, ThePanelOpensFromTheCommandLineAndASecondLaunch) {
    for (const std::vector<std::string>& words : {std::vector<std::string>{"panel"}, std::vector<std::string>{}}) {
        const auto ran = run(words);
        EXPECT_EQ(ran.status, 0) << (words.empty() ? "a second launch" : "panel") << ": " << ran.output;
    }
}

// Each says what was done, and what could not be done says why and fails: the offscreen session's
// clipboard holds nothing.
TEST_F(RunningKobble, RemindersFocusRunsAndThingsToHoldSayWhatWasDone) {
    const std::string pet = firstPet();
    ASSERT_FALSE(pet.empty()) << kobble->output();
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string starts;
        std::string ends;
    };
    const Case cases[] = {
        {{"remind", "tea", "--in", "5"}, 0, "I'll remind you at ", "M.\n"},
        {{"focus", "essay"}, 0, "Focusing on essay for 25 min.\n", ""},
        {{"hold-copied"}, 1, "Nothing is copied, so there is nothing to hold.\n", ""},
        {{"hold-note", "milk"}, 0, "", " holds your note.\n"},
        {{"hold"}, 1, "Nothing is selected, so there is nothing to hold.\n", ""},
    };
    for (const auto& c : cases) {
        const auto ran = run(c.words);
        EXPECT_EQ(ran.status, c.status) << c.words.front() << ": " << ran.output;
        EXPECT_TRUE(ran.output.starts_with(c.starts) && ran.output.ends_with(c.ends)) << c.words.front() << ": " << ran.output;
    }
}

// A reminder is kept in the household: killed or quit, Kobble has it again at the next start.
TEST_F(RunningKobble, AReminderOutlivesAKillAndAQuit) {
    ASSERT_EQ(run({"remind", "tea", "--in", "30"}).status, 0);
    const auto remembered = [&] { return run({"whats-next"}).output.find("Your next reminder is at") != std::string::npos; };
    EXPECT_TRUE(remembered());
    for (const int signal : {SIGKILL, SIGTERM}) {
        kill(kobble->pid(), signal);
        (void)kobble->waitForExit(exitSeconds); // a kill's status is the kill's
        start();
        EXPECT_TRUE(remembered()) << "after " << (signal == SIGKILL ? "a kill" : "a quit") << ": "
                                  << run({"whats-next"}).output;
    }
}

// A household file Kobble can read but not write: a reminder or a note would be gone at quit, so
// the command says it cannot keep them and fails, where it answered as if they were kept.
TEST_F(RunningKobble, ARemindAndANoteOnAReadOnlyHouseholdSayTheyCannotBeKept) {
    ASSERT_FALSE(firstPet().empty()) << kobble->output();
    kill(kobble->pid(), SIGTERM);
    ASSERT_EQ(kobble->waitForExit(exitSeconds), 0) << kobble->output();
    const fs::path database = home.data() / "zida.sqlite";
    fs::permissions(database, fs::perms::owner_read | fs::perms::group_read);
    start(true);
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"remind", "tea", "--in", "30"}, "Reminders can't be kept: your household file is read-only"},
        {{"hold-note", "milk"}, "Notes can't be kept: your household file is read-only"},
    };
    for (const auto& [words, sentence] : cases) {
        const auto ran = run(words);
        EXPECT_EQ(ran.status, 1) << words.front() << ": " << ran.output;
        EXPECT_NE(ran.output.find(sentence), std::string::npos) << words.front() << ": " << ran.output;
    }
    fs::permissions(database, fs::perms::owner_read | fs::perms::owner_write);
}

// The same user's command in another login session (its own session bus) cannot reach Kobble,
// which runs all the same: it says so, where it said Kobble wasn't running. With Kobble gone, it
// says that.
TEST_F(RunningKobble, AVerbFromAnotherSessionSaysKobbleRunsWhereItCannotReach) {
    Program otherBus{privateBusDaemon(), {}, home.root / "other-bus.log"};
    ASSERT_TRUE(pollUntil([&] { return otherBus.output().find('\n') != std::string::npos; }, exitSeconds))
        << "dbus-daemon did not start";
    auto elsewhere = home.environment();
    elsewhere.push_back("QT_QPA_PLATFORM=offscreen");
    elsewhere.push_back("DBUS_SESSION_BUS_ADDRESS=" + otherBus.output().substr(0, otherBus.output().find('\n')));
    const auto ranElsewhere = [&] {
        Program verb({KOBBLE_BINARY, "pets"}, elsewhere, home.root / "elsewhere.log");
        const auto status = verb.waitForExit(exitSeconds);
        return Ran{status, verb.output()};
    };
    const auto ran = ranElsewhere();
    EXPECT_EQ(ran.status, 1) << ran.output;
    EXPECT_EQ(ran.output,
              "Kobble is running, but not where this command can reach it: in another login session, or still starting. "
              "Run the command in the session where Kobble runs.\n");

    kill(kobble->pid(), SIGTERM);
    ASSERT_EQ(kobble->waitForExit(exitSeconds), 0) << kobble->output();
    kobble.reset();
    const auto gone = ranElsewhere();
    EXPECT_EQ(gone.status, 1) << gone.output;
    EXPECT_EQ(gone.output, "Kobble isn't running.\n");
}

TEST_F(RunningKobble, APetsNameIsTrimmed) {
    const std::string name = firstPet();
    ASSERT_FALSE(name.empty()) << kobble->output();
    const auto ran = run({"pat", "  " + name + "  "});
    EXPECT_EQ(ran.status, 0) << ran.output;
    EXPECT_NE(ran.output.find(name), std::string::npos) << ran.output;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
