/*
 * Sends shell commands over a real session bus to a ShellBus in this process and checks both the
 * answers and what reached the model. The fixture registers the object and claims the instance's
 * name, then call parses the words and makes the request from a second thread while the test's own
 * thread runs the event loop that answers it. Effects are read back from the recording hub, the
 * helpers and the fake surroundings. One test drives the hook from a real bash, and the last one
 * calls with nobody answering. All of them are skipped unless KOBBLE_TEST_BUS is set.
 */
#include "app/fixtures/LogCapture.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "app/shell/ShellActions.hpp"
#include "app/shell/ShellHook.hpp"
#include "app/shell/SpokenAnswers.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "platform/dbus/ShellBus.hpp"
#include "platform/dbus/ShellClient.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/FakeShellBusSurroundings.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/instance/InstanceBus.hpp"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>

namespace kobble::platform::KOBBLE_TEST_UNIT {

// Keeps what the model emits, in order of arrival, for a test to read once its call has returned.
struct HeardHub : app::test::ScriptedHub {
    std::vector<signals::SayRequest> said;
    std::vector<signals::CommandFinished> finished;
    void emit(const signals::SayRequest& request) override { said.push_back(request); }
    void emit(const signals::CommandFinished& command) override { finished.push_back(command); }
    bool takesSayRequests() const override { return true; }
};

// Helpers that are all on but the ones the test turns off.
struct ChosenHelpers : app::Helpers {
    // The transparent comparator lets isOn look up a string_view without building a string from
    // it.
    std::set<std::string, std::less<>> off;
    bool isOn(std::string_view helper) const override { return !off.contains(helper); }
    std::vector<std::string> reminders;
    // Takes any reminder and keeps only its text; the time and the repeat are dropped.
    bool addReminder(const std::string& text, core::Date, const std::optional<std::string>&) override {
        reminders.push_back(text);
        return true;
    }
};

// The running app's side: a household of six pets (the last two out, Momo among them), its
// actions and answers on the private bus under the instance's name. Calls come from a connection
// of their own on another thread, as from a second `kobble`.
class ShellBusLive : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("KOBBLE_TEST_BUS")) GTEST_SKIP() << "needs the private session bus of with-bus";
        test::ensureCoreApplication();
        f.store([](brain::testing::BrainFixture& fixture) {
            for (const char* name : {"Ada", "Bo", "Cy", "Di", "Momo", "Rex"}) fixture.add(name);
            // The first four are Ada, Bo, Cy and Di, in the order they were added. Momo and Rex
            // keep the status they were added with.
            for (int i = 0; i < 4; ++i) fixture.brain.household.zida[i].status = brain::PetStatus(brain::PetStatus::Home{});
        });
        auto& model = f.make(app::Services{.hub = hub, .helpers = helpers});
        actions = std::make_unique<app::ShellActions>(model, model.services());
        // Fixed locale and time zone, so the expected sentences and hours do not depend on the
        // machine.
        answers = std::make_unique<app::SpokenAnswers>(model, model.services(),
                                                          brain::DisplayLocale{"en_US", *core::Calendar::inTimeZone("UTC")});
        auto surroundings = std::make_unique<test::FakeShellBusSurroundings>();
        // The same moment call gives the parser, so both sides agree on what time it is.
        surroundings->time = app::test::ModelFixture::start;
        surroundings->summary = "The pets are shown through XWayland.";
        // Kept before the move below hands ownership to the ShellBus; the pointer is good only as
        // long as shell lives.
        program = surroundings.get();
        shell = std::make_unique<ShellBus>(*actions, *answers, std::move(surroundings));
        // The object goes on the bus before the name is claimed, so a caller that finds the name
        // also finds something behind it.
        ASSERT_TRUE(shell->registerOn(QDBusConnection::sessionBus()));
        // Anything but owned would mean that another process holds the name and would get the
        // calls.
        ASSERT_EQ(instance.claim(), InstanceBus::Claim::owned);
    }
    // Qt's session bus connection is shared by the whole process and outlives the fixture. Left
    // registered, the name would still be there for the next test, and for the one that expects no
    // running Kobble.
    void TearDown() override {
        QDBusConnection::sessionBus().unregisterObject(ShellBus::objectPath);
        QDBusConnection::sessionBus().unregisterService(InstanceBus::serviceName);
    }

    // Takes the words as typed after `kobble` and returns the answer, or the refusal as the error.
    // An empty answer is a success with nothing to print. Words that do not parse to a
    // ShellCommand fail the test here, so a malformed command needs a way around this method.
    std::expected<QString, QString> call(std::vector<std::string> words) {
        const auto parsed = app::ShellCommand::parse(words, app::test::ModelFixture::start,
                                                     *core::Calendar::inTimeZone("UTC"));
        EXPECT_TRUE(parsed && *parsed);
        const auto command = std::get<app::ShellCommand>(**parsed);
        // The call waits for its reply, and the reply is produced by this thread's event loop.
        // Made from this thread, it would wait for itself. The command is captured by value, so
        // the other thread shares nothing with this one.
        auto answer = std::async(std::launch::async, [command] {
            auto second = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second-kobble");
            auto result = ShellClient::call(command, second);
            QDBusConnection::disconnectFromBus("second-kobble");
            return result;
        });
        // Keeps the event loop running until the reply is in; waiting zero seconds only polls the
        // future and does not block the loop.
        EXPECT_TRUE(test::runUntil(
            [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return answer.get();
    }

    app::test::ModelFixture f;
    std::shared_ptr<HeardHub> hub = std::make_shared<HeardHub>();
    std::shared_ptr<ChosenHelpers> helpers = std::make_shared<ChosenHelpers>();
    std::unique_ptr<app::ShellActions> actions;
    std::unique_ptr<app::SpokenAnswers> answers;
    // Built on the actions and answers above and declared after them, so it is destroyed before
    // they are.
    std::unique_ptr<ShellBus> shell;
    InstanceBus instance{InstanceBus::Handler{}};
    // Not owned: it points into the surroundings that shell holds.
    test::FakeShellBusSurroundings* program = nullptr;
};

TEST_F(ShellBusLive, QuestionsAnswerWithTheirSentences) {
    // Four pets are named, those who are out first, and the other two of the six are only counted.
    EXPECT_EQ(call({"pets"}).value(),
              "There's no episode yet. The pets write a new one each morning. Right now: Momo is out and about, Rex "
              "is out and about, Ada is at home, and Bo is at home. Plus 2 more.");
    EXPECT_EQ(call({"treat", "momo"}).value(), "Momo gets a treat.");
    // A pet at home cannot be patted, but that is an ordinary answer and not an error, unlike an
    // unknown name.
    EXPECT_EQ(call({"pat", "Ada"}).value(), "Ada is at home. Ask me to bring them out first.");
    EXPECT_EQ(call({"nap", "Zed"}).error(), "That pet isn't in your household.");
    EXPECT_EQ(call({"bring-back", "Zed"}).error(), "That pet isn't in your household.");
    // Names match whatever their case, as with momo above, and without the spaces around them.
    EXPECT_EQ(call({"treat", "  Momo  "}).value(), "Momo gets a treat.");
    EXPECT_EQ(call({"whats-next"}).value(), "Kobble can't see your calendar yet.");
    EXPECT_EQ(call({"score"}).value(), "Live scores are off. Turn them on in the Sports app.");
    // Changes Bo's status, so it has to come after the question that lists Bo as at home.
    EXPECT_EQ(call({"bring-back", "Bo"}).value(), "Bo comes out.");
    EXPECT_TRUE(call({"signals"}).value().startsWith("Sources running for: none\n{")) << "what the sources see";
    EXPECT_EQ(call({"status"}).value(), "The pets are shown through XWayland.");
}

TEST_F(ShellBusLive, ActionsReachTheModelAndAReminderSaysWhenItComes) {
    // The unquoted words are joined with a space into one text, as the hub's copy shows below.
    EXPECT_EQ(call({"say", "tests", "passed", "--pet", "Rex", "--kind", "success"}).value(), QString());
    EXPECT_EQ(call({"panel"}).value(), QString());
    // Only the beginning is compared, as the time of the reminder follows.
    EXPECT_TRUE(call({"remind", "tea", "--in", "5"}).value().startsWith("I'll remind you at "));
    EXPECT_EQ(helpers->reminders, std::vector<std::string>{"tea"});
    ASSERT_EQ(hub->said.size(), 1u);
    EXPECT_EQ(hub->said[0].text, "tests passed");
    EXPECT_EQ(hub->said[0].kind, signals::SayRequest::Kind::success);
    EXPECT_EQ(program->panelsShown, 1);
}

TEST_F(ShellBusLive, WhatQuietHoursHoldIsToldAndAShowThatCannotStartIsRefused) {
    // The fixture starts at 12:00, so eleven hours on it is within quiet hours, which end at
    // 08:00.
    f.clock->set(app::test::ModelFixture::start.adding(11 * 3600)); // 23:00
    EXPECT_EQ(call({"say", "tests", "passed"}).value(), "Held until 08:00 (quiet hours)");
    EXPECT_EQ(call({"cmd", "--secs", "75"}).value(), "Held until 08:00 (quiet hours)");
    // The held message has still been handed to the hub; holding changes the answer, not whether
    // the request is passed on.
    EXPECT_EQ(hub->said.size(), 1u);
    const auto nonsense = call({"show", "nonsense"});
    ASSERT_FALSE(nonsense.has_value());
    EXPECT_TRUE(nonsense.error().startsWith("There is no show by that name."))
        << nonsense.error().toStdString();
}

// A caller in the background sees no answer: what no pet would show is refused and the log says it.
TEST_F(ShellBusLive, WhatNoPetWouldShowIsRefusedAndLogged) {
    // A plain say without a kind goes by the helper build, and a finished command by cmd, so these
    // two switch off both calls below.
    helpers->off = {"build", "cmd"};
    const app::test::LogCapture log;
    EXPECT_EQ(call({"say", "tests", "passed"}).error(),
              "The helper \u201cbuild\u201d is off, so no pet would tell it. Turn it on in the Helpers app.");
    EXPECT_TRUE(call({"cmd", "--secs", "75"}).error().startsWith("The helper \u201ccmd\u201d is off"));
    // With the helpers on again, the only thing left to refuse is the unknown pet.
    helpers->off.clear();
    EXPECT_EQ(call({"say", "hi", "--pet", "Ghost"}).error(), "Ghost isn't in your household.");
    EXPECT_TRUE(hub->said.empty());
    EXPECT_TRUE(hub->finished.empty());
    // One line for each of the three refusals, and none from anything else meanwhile.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[2], "Refused: Ghost isn't in your household.");
}

TEST_F(ShellBusLive, ActionsOfFeaturesNotBuiltAreRefused) {
    // Makes the fake surroundings answer that no panel opened, which the bus has to turn into a
    // refusal.
    program->panelOpens = false;
    EXPECT_EQ(call({"hold-copied"}).error(), "Pets holding things isn't available yet.");
    EXPECT_EQ(call({"panel"}).error(), "The panel isn't available yet.");
    EXPECT_EQ(call({"surprise"}).error(), "Surprises aren't available yet.");
}

TEST_F(ShellBusLive, AnUnknownWordIsRefused) {
    const auto refused = call({"say", "hi"}); // a well-formed call first, then a hand-made bad one
    EXPECT_TRUE(refused.has_value());
    // Built by hand because call expects its words to pass the parser. It shows that the receiving
    // side checks the status itself and does not rely on the caller having done so.
    const app::ShellCommand bad{"AgentStatus", {std::string("Coder"), std::string("bored"), std::string(), std::string()}};
    auto answer = std::async(std::launch::async, [bad] {
        auto second = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "bad-caller");
        auto result = ShellClient::call(bad, second);
        QDBusConnection::disconnectFromBus("bad-caller");
        return result;
    });
    ASSERT_TRUE(test::runUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    const auto result = answer.get();
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), "The status is start, waiting, done, failed or stop.");
}

TEST_F(ShellBusLive, CommandsAndAgentsAreCleanedOnTheirWayIn) {
    // The semicolons, the escape and bell characters, the bracket and the tilde are dropped, and
    // so is the space left at the end. The plain 0 and x between them stay, which gives cargo0xrm
    // -rf.
    EXPECT_EQ(call({"cmd", "--secs", "75", "--status", "1", "--command", "cargo;\x1b]0;x\x07rm -rf ~"}).value(), QString());
    EXPECT_EQ(call({"agent", "--status", "waiting", "--task", "Allow\r\nit?", "--term", "/usr/bin/kitty"}).error(),
              "Coding agent updates aren't available yet.") << "the model's helpers here follow no agents";
    ASSERT_EQ(hub->finished.size(), 1u);
    EXPECT_EQ(hub->finished[0], (signals::CommandFinished{.seconds = 75, .status = 1, .command = "cargo0xrm -rf"}));
}

// The hook as a user installs it, in a real interactive bash reading its commands one by one. Its
// clock is a file the commands themselves move on, so no time passes for real.
TEST_F(ShellBusLive, TheShellHookReportsLongCommandsFromARealBash) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    // These streams are temporaries, closed at the end of their statements, so the files are
    // complete before bash starts.
    std::ofstream(folder + "/hook.bash") << *app::shellHook("bash");
    std::ofstream(folder + "/clock") << "1000\n";
    // __kobble_now is redefined after the hook is sourced, or the hook's own version would replace
    // it. The clock then goes from 1000 to 1090, 1149 and 1269, so the commands last 90, 59 and
    // 120 seconds against a threshold of 60. fake_build returns 3 to show that the exit status is
    // passed on.
    std::ofstream(folder + "/session") << "source " + folder + "/hook.bash\n"
                                       << "__kobble_now() { cat " + folder + "/clock; }\n"
                                       << "KOBBLE_HOOK_OVER=60\n"
                                       << "fake_build() { echo 1090 > " + folder + "/clock; return 3; }\n"
                                       << "short_one() { echo 1149 > " + folder + "/clock; }\n"
                                       << "final_one() { echo 1269 > " + folder + "/clock; }\n"
                                       << "fake_build\n"
                                       << "short_one | cat\n"
                                       << "final_one\n"
                                       << "exit\n";
    // Without -i bash would not act as an interactive shell when its input is a file. The other
    // options keep the user's startup files and history out of it.
    const std::string shell = "env HISTFILE=/dev/null bash --norc --noprofile -i < " + folder + "/session > " + folder +
                              "/out 2>&1";
    // Runs on a thread of its own because the hook's reports are answered by the event loop of
    // this one.
    auto bash = std::async(std::launch::async, [shell] { return std::system(shell.c_str()); });
    // Waits for both bash to end and two reports to arrive, as neither is sure to come first.
    EXPECT_TRUE(test::runUntil([&] {
        return bash.wait_for(std::chrono::seconds(0)) == std::future_status::ready && hub->finished.size() >= 2;
    }));
    // A bare exit passes on the status of the last command, here the 0 of final_one.
    EXPECT_EQ(bash.get(), 0);
    // Sorted by duration so that the comparison does not depend on which report arrived first.
    std::ranges::sort(hub->finished, {}, &signals::CommandFinished::seconds);
    EXPECT_EQ(hub->finished, (std::vector<signals::CommandFinished>{{.seconds = 90, .status = 3, .command = "fake_build"},
                                                                    {.seconds = 120, .status = 0, .command = "final_one"}}))
        << "the 59-second command stays under the threshold";
}

TEST(ShellClientLive, WithoutARunningKobbleAVerbSaysSo) {
    if (!std::getenv("KOBBLE_TEST_BUS")) GTEST_SKIP() << "needs the private session bus of with-bus";
    test::ensureCoreApplication();
    // Can be called from this thread, since no object here has to answer: the name has no owner,
    // and that is what the caller gets told.
    const auto result = ShellClient::call({"Score", {}, true});
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), "Kobble isn't running.");
}

} // namespace kobble::platform::KOBBLE_TEST_UNIT
