/*
 * Feeds made-up signals to the build, command and agent rules and checks the alerts that come
 * back, from title, tag and actions to expiry and dedupe key. Small builders wrap a request, a
 * finished command or an agent update as a SignalEvent, and a RuleFixture hands it to one rule at
 * a chosen time. The agent rule remembers the start of a turn between passes, so its tests depend
 * on the order of calls on one fixture. Options are text and can be changed between passes.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/coding/AgentRule.hpp"
#include "helpers/rules/coding/BuildRule.hpp"
#include "helpers/rules/coding/CommandRule.hpp"
#include "content/fixtures/ShippedLanguage.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;
using Kind = signals::SayRequest::Kind;
using Event = signals::AgentUpdate::Event;

signals::SignalEvent say(Kind kind, std::optional<std::string> source = {}, std::optional<std::string> url = {}) {
    // Text and pet are fixed so that the tests can look for them on the alert. Source and link
    // stay unset unless a test gives them.
    return signals::event::Say{{.text = "Deploy finished", .pet = "Momo", .kind = kind, .source = source, .url = url}};
}

// Keeps the order of the card, so comparing the result also checks which action comes first.
std::vector<std::string> actionIds(const HelperAlert& alert) {
    std::vector<std::string> ids;
    for (const auto& action : alert.card.actions) ids.push_back(action.id);
    return ids;
}

TEST(BuildRule, EachKindHasItsUrgencyLineAndTag) {
    // Failure alone is urgent. An info message uses the general line and carries no tag, while the
    // other two kinds have a line and a tag of their own.
    const struct {
        Kind kind;
        Urgency urgency;
        std::string lineKey;
        std::optional<std::string> tag;
    } cases[] = {
        {Kind::info, Urgency::normal, "helper.say", std::nullopt},
        {Kind::success, Urgency::normal, "helper.build.success", "PASSED"},
        {Kind::failure, Urgency::urgent, "helper.build.failure", "FAILED"},
    };
    for (const auto& c : cases) {
        RuleFixture build(std::make_unique<BuildRule>());
        const auto alerts = build.pass(clock(10, 0), {say(c.kind)});
        ASSERT_EQ(alerts.size(), 1U);
        EXPECT_EQ(alerts[0].urgency, c.urgency);
        EXPECT_EQ(alerts[0].lineKey, c.lineKey);
        EXPECT_EQ(alerts[0].card.tag, c.tag);
        EXPECT_EQ(alerts[0].card.title, "Deploy finished");
        // No source was given, so the body falls back to this wording; with a source it names that
        // instead, as the next test shows.
        EXPECT_EQ(alerts[0].card.body, "From your script");
        EXPECT_EQ(alerts[0].petHint, "Momo");
        EXPECT_EQ(alerts[0].params.at("kind"), std::string(core::enumId(c.kind)));
        // In seconds, so the alert stays valid for one hour.
        EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 3600);
        EXPECT_EQ(actionIds(alerts[0]), std::vector<std::string>{"dismiss"}) << "no link, no link action";

        // Changed on a rule that has already run, so options have to be read again at each pass.
        // With failOnly set, just the failure kind still gives an alert.
        build.options = {{"failOnly", "true"}};
        EXPECT_EQ(build.pass(clock(10, 1), {say(c.kind)}).size(), c.kind == Kind::failure ? 1U : 0U);
    }
}

TEST(BuildRule, ASourceAndALinkWithAHostShowOnTheCard) {
    RuleFixture build(std::make_unique<BuildRule>());
    // The same request is sent twice in one pass, so content and time together can't make up the
    // whole key. The test fixes no more of it than its prefix.
    const auto alerts = build.pass(clock(10, 0), {say(Kind::success, "CI", "https://ci.example.org/run/7"),
                                                  say(Kind::success, "CI", "https://ci.example.org/run/7")});
    ASSERT_EQ(alerts.size(), 2U);
    EXPECT_EQ(alerts[0].card.body, "From CI");
    ASSERT_EQ(alerts[0].card.actions.at(0).id, "openLink");
    // The label shows just the host, while the action keeps the full link.
    EXPECT_EQ(alerts[0].card.actions[0].label, "Open ci.example.org");
    EXPECT_EQ(alerts[0].card.actions[0].url, "https://ci.example.org/run/7");
    EXPECT_NE(alerts[0].dedupeKey, alerts[1].dedupeKey) << "two identical requests are two messages";
    EXPECT_TRUE(alerts[0].dedupeKey.starts_with("say-"));
}

signals::SignalEvent finished(std::int64_t seconds, std::int64_t status, std::optional<std::string> command = "make") {
    return signals::event::CommandFinished{{.seconds = seconds, .status = status, .command = std::move(command)}};
}

TEST(CommandRule, ReportsCommandsFromTheThresholdOn) {
    // The threshold is inclusive: 5 min is 300 seconds, so 299 stays silent and 300 is reported.
    // An empty text lets even 0 seconds through. "inf min" is not treated as unreadable but as a
    // limit that 100000 seconds don't reach.
    const struct {
        std::map<std::string, std::string> options;
        std::int64_t seconds;
        bool reported;
    } cases[] = {
        {{{"over", "5 min"}}, 299, false},
        {{{"over", "5 min"}}, 300, true},
        {{{"over", ""}}, 0, true},
        {{{"over", "soon"}}, 1, true}, // unreadable counts as no threshold
        {{{"over", "inf min"}}, 100000, false},
    };
    for (const auto& c : cases) {
        RuleFixture cmd(std::make_unique<CommandRule>());
        cmd.options = c.options;
        EXPECT_EQ(cmd.pass(clock(10, 0), {finished(c.seconds, 0)}).size(), c.reported ? 1U : 0U)
            << c.options.begin()->second << " " << c.seconds;
    }
}

TEST(CommandRule, TheCommandsTitleReadsInTheUsersLanguage) {
    // The command stands first in the German and Japanese titles and in the middle of the Russian
    // one, so the title has to come from a whole translated sentence with a place for the name,
    // not from a name with an ending added.
    const struct {
        const char* language;
        const char* title;
    } cases[] = {{"de", "make fertig"}, {"ru", "Команда make завершена"}, {"ja", "makeが完了"}};
    for (const auto& c : cases) {
        // Made before the rule runs and held until the end of the loop body, so it covers both the
        // pass and the check.
        const content::test::ShippedLanguage shown(c.language);
        RuleFixture cmd(std::make_unique<CommandRule>());
        cmd.options = {{"over", "10 s"}, {"showCommand", "true"}};
        const auto alerts = cmd.pass(clock(10, 0), {finished(90, 0)});
        ASSERT_EQ(alerts.size(), 1U) << c.language;
        EXPECT_EQ(alerts[0].card.title, c.title) << c.language;
    }
}

TEST(CommandRule, TheCardSaysHowLongAndHowItEnded) {
    RuleFixture cmd(std::make_unique<CommandRule>());
    cmd.options = {{"over", "10 s"}, {"showCommand", "true"}};
    // Four commands go in and three alerts come out: the one of 5 seconds is below the 10 s
    // threshold, and its status of 1 doesn't save it. Index 2 is therefore the command with the
    // empty text.
    const auto alerts = cmd.pass(clock(10, 0), {finished(90, 0), finished(90, 2), finished(90, 0, ""), finished(5, 1)});
    ASSERT_EQ(alerts.size(), 3U);
    EXPECT_EQ(alerts[0].card.title, "make finished");
    EXPECT_EQ(alerts[0].card.tag, std::nullopt);
    // Compared as a whole map, so the command's text must not appear among the params.
    EXPECT_EQ(alerts[0].params, (TextMap{{"status", "0"}}));
    EXPECT_EQ(alerts[0].lineKey, "helper.cmd");
    EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 1800);
    EXPECT_EQ(alerts[1].card.tag, "EXIT 2");
    // 90 seconds read as 1 min because the part minute is dropped. The exit status shows in tag
    // and body when it isn't zero.
    EXPECT_EQ(alerts[1].card.body, "Took 1 min, exit 2");
    EXPECT_EQ(alerts[2].card.title, "Command finished") << "an empty command keeps the catalogue's title";
    // Both commands end in the same pass and still need separate keys.
    EXPECT_NE(alerts[0].dedupeKey, alerts[1].dedupeKey);

    // With the option off, the title leaves out the command although the signal carries it.
    cmd.options["showCommand"] = "false";
    EXPECT_EQ(cmd.pass(clock(10, 1), {finished(90, 0)}).at(0).card.title, "Command finished");
}

signals::SignalEvent agent(Event event, std::string name = "Codex", std::optional<std::string> terminal = "kitty",
                           std::optional<std::string> task = {}, std::optional<std::string> appURL = {}) {
    // Agent name and terminal together identify a turn, so both have defaults that a test can
    // change one at a time.
    return signals::event::Agent{
        {.event = event, .agent = std::move(name), .task = std::move(task), .terminal = std::move(terminal), .appURL = std::move(appURL)}};
}

TEST(AgentRule, ADoneTurnSaysHowLongItTookWhenLongEnough) {
    // The turn lasts from 10:00 to 10:12. A threshold of exactly 12 min still reports it, and 15
    // min doesn't.
    const struct {
        std::string over;
        bool reported;
    } cases[] = {{"10 min", true}, {"12 min", true}, {"15 min", false}};
    for (const auto& c : cases) {
        RuleFixture rule(std::make_unique<AgentRule>());
        rule.options = {{"over", c.over}};
        EXPECT_TRUE(rule.pass(clock(10, 0), {agent(Event::start)}).empty());
        // If this start replaced the first, the turn would last 7 minutes and none of the
        // thresholds would be reached.
        EXPECT_TRUE(rule.pass(clock(10, 5), {agent(Event::start, "CODEX")}).empty()) << "a repeated start keeps the first";
        // The name comes in three spellings for one turn, so matching has to ignore case. The
        // title uses the spelling of this last update.
        const auto alerts = rule.pass(clock(10, 12), {agent(Event::done, "codex", "kitty", "Fix the tests")});
        ASSERT_EQ(alerts.size(), c.reported ? 1U : 0U) << c.over;
        // The cast is valid because the fixture was given an AgentRule above.
        EXPECT_TRUE(static_cast<const AgentRule&>(*rule.rule).started().empty()) << "the done ends the turn either way";
        if (!c.reported) continue;
        EXPECT_EQ(alerts[0].card.title, "codex finished");
        EXPECT_EQ(alerts[0].card.body, "Fix the tests \u00b7 took 12 min");
        EXPECT_EQ(alerts[0].urgency, Urgency::low);
        EXPECT_EQ(alerts[0].lineKey, "helper.agent.done");
        EXPECT_EQ(alerts[0].params, (TextMap{{"agent", "codex"}, {"event", "done"}}));
        // The key joins event, agent, terminal and the whole seconds of the pass.
        EXPECT_EQ(alerts[0].dedupeKey, "agent-done-codex|kitty-" + std::to_string(static_cast<long long>(clock(10, 12).secondsSince1970)));
    }
}

TEST(AgentRule, ATurnWithoutAKnownStartIsAlwaysReported) {
    RuleFixture rule(std::make_unique<AgentRule>());
    rule.options = {{"over", "1 h"}};
    // Without a start there is no length to hold against the 1 h threshold, so the turn is
    // reported. It has no task either, which leaves the stock body.
    EXPECT_EQ(rule.pass(clock(10, 0), {agent(Event::done)}).at(0).card.body, "Ready when you are");

    rule.pass(clock(8, 0), {agent(Event::start)});
    EXPECT_TRUE(rule.pass(clock(10, 0)).empty());
    const auto late = rule.pass(clock(10, 0, 5), {agent(Event::done, "Codex", "kitty", "Refactor")});
    ASSERT_EQ(late.size(), 1U) << "a start two hours old is forgotten";
    // The number of alerts can't show that the start is gone, as two hours would also reach the
    // threshold. The body does: it has no "took" part.
    EXPECT_EQ(late[0].card.body, "Refactor");

    rule.pass(clock(10, 0), {agent(Event::start), agent(Event::start, "Codex", "foot")});
    EXPECT_EQ(static_cast<const AgentRule&>(*rule.rule).started().size(), 2U) << "one agent in two terminals";
    // Ends the turn in kitty, the builder's default terminal, and leaves the one in foot.
    rule.pass(clock(10, 1), {agent(Event::stop)});
    EXPECT_EQ(static_cast<const AgentRule&>(*rule.rule).started().size(), 1U);
    // The start in foot dates from 10:00, so exactly two hours are enough, and a pass without any
    // event does the tidying.
    rule.pass(clock(12, 0));
    EXPECT_TRUE(static_cast<const AgentRule&>(*rule.rule).started().empty()) << "tidied after two hours";
}

TEST(AgentRule, WaitingAndDoneStayQuietWhileTheUserIsAtTheTerminal) {
    // Staying quiet needs a known terminal, the same one in front and recent input: 3 idle seconds
    // count as present, 15 don't. A missing front app or terminal never counts as a match.
    const struct {
        std::optional<std::string> front;
        double idle;
        std::optional<std::string> terminal;
        bool quiet;
    } cases[] = {
        {"kitty", 3, "kitty", true},
        {"kitty", 15, "kitty", false},
        {"firefox", 3, "kitty", false},
        {std::nullopt, 3, "kitty", false},
        {"kitty", 3, std::nullopt, false},
        {"kitty", 3, "some shell", false}, // no desktop entry named
    };
    for (const auto& c : cases) {
        RuleFixture rule(std::make_unique<AgentRule>());
        rule.snapshot.frontAppDesktopId = c.front;
        rule.snapshot.idleSeconds = c.idle;
        const auto alerts =
            rule.pass(clock(10, 0), {agent(Event::waiting, "Codex", c.terminal), agent(Event::done, "Codex", c.terminal),
                                     agent(Event::failed, "Codex", c.terminal)});
        // Quiet drops the waiting and the done alert, which leaves one of three. The failure was
        // sent last and is therefore at the back in both outcomes.
        ASSERT_EQ(alerts.size(), c.quiet ? 1U : 3U) << c.front.value_or("-") << " " << c.idle;
        EXPECT_EQ(alerts.back().card.title, "Codex hit a problem") << "a failure is always worth a look";
        EXPECT_EQ(alerts.back().card.body, "Worth a look");
        EXPECT_EQ(alerts.back().card.tag, "FAILED");
        if (c.quiet) continue;
        EXPECT_EQ(alerts[0].card.title, "Codex needs you");
        EXPECT_EQ(alerts[0].card.body, "Waiting for your answer");
        EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 1800);
    }
}

TEST(AgentRule, WaitingNeedsItsOptionAndTheOpenActionNeedsAnApp) {
    RuleFixture rule(std::make_unique<AgentRule>());
    rule.options = {{"waiting", "false"}};
    EXPECT_TRUE(rule.pass(clock(10, 0), {agent(Event::waiting)}).empty());
    rule.options = {{"waiting", "true"}};
    // The first update has a task and an app to open, the second has neither, so its card is left
    // with the dismiss action.
    const auto alerts = rule.pass(clock(10, 0), {agent(Event::waiting, "Codex", "kitty", "Allow npm install?", "kitty"),
                                                 agent(Event::waiting)});
    ASSERT_EQ(alerts.size(), 2U);
    EXPECT_EQ(alerts[0].card.body, "Allow npm install?");
    EXPECT_EQ(alerts[0].card.actions.at(0).id, "open");
    EXPECT_EQ(alerts[0].card.actions[0].url, "kitty");
    EXPECT_EQ(actionIds(alerts[1]), std::vector<std::string>{"dismiss"});
    EXPECT_EQ(alerts[0].dedupeKey, alerts[1].dedupeKey) << "the same second repeats the key; the centre keeps one";
    // One second later is enough for a new key.
    EXPECT_NE(rule.pass(clock(10, 0, 1), {agent(Event::waiting)}).at(0).dedupeKey, alerts[0].dedupeKey);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
