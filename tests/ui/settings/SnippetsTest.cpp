#include "ui/settings/Snippets.hpp"

#include "app/shell/ShellCommand.hpp"
#include "core/time/Calendar.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

TEST(Snippets, TheAgentHooksReportStartWaitingAndDoneInThatOrder) {
    const std::string hook = R"([{ "hooks": [{ "type": "command", "command": "kobble agent --agent \"Claude Code\" --status )";
    EXPECT_EQ(agentHooks(), "\"hooks\": {\n"
                            "  \"UserPromptSubmit\": " + hook + "start\" }] }],\n"
                            "  \"Notification\": " + hook + "waiting\" }] }],\n"
                            "  \"Stop\": " + hook + "done\" }] }]\n"
                            "}");
    const auto agents = agentSnippets();
    ASSERT_EQ(agents.size(), 3u);
    EXPECT_EQ(agents[0].text, agentHooks());
    EXPECT_EQ(agents[1].text, R"(notify = ["sh", "-c", "kobble agent --agent Codex --status done", "codex"])");
    EXPECT_EQ(agents[2].text, R"(kobble agent --agent "My Agent" --status done)");
}

TEST(Snippets, TheShellHookEndsWithoutALineFeedAndReportsOnlyLongCommands) {
    const auto shell = shellSnippets();
    ASSERT_EQ(shell.size(), 2u);
    const std::string& zsh = shell[0].text;
    EXPECT_NE(zsh.back(), '\n') << "no line feed after the last line";
    std::istringstream lines(zsh);
    std::vector<std::string> read;
    for (std::string line; std::getline(lines, line);) read.push_back(line);
    ASSERT_EQ(read.size(), 12u);
    EXPECT_EQ(read[0], "# Kobble: tell a pet when a long command finishes");
    EXPECT_EQ(read[3], "_kl_start() { _kl_t=$EPOCHSECONDS; _kl_c=${${1%% *}//[^A-Za-z0-9._-]/} }");
    EXPECT_EQ(read[8], "  (( d >= 30 )) && kobble \"kobble://cmd?secs=$d&status=$s&cmd=$_kl_c\" &!");
    EXPECT_EQ(read[11], "add-zsh-hook precmd _kl_end");
    EXPECT_EQ(shell[1].text, R"(kobble say "Deploy finished" --kind success)");
}

// What the snippets run must be what the command line understands, word for word as the shell
// hands it over.
TEST(Snippets, EveryCommandIsOneTheKobbleCommandLineTakes) {
    const core::Date now{0};
    const auto calendar = *core::Calendar::inTimeZone("UTC");
    const std::vector<std::vector<std::string>> commands{
        {"agent", "--agent", "Claude Code", "--status", "start"},
        {"agent", "--agent", "Claude Code", "--status", "waiting"},
        {"agent", "--agent", "Codex", "--status", "done"},
        {"agent", "--agent", "My Agent", "--status", "done"},
        {"say", "Deploy finished", "--kind", "success"},
    };
    for (const auto& words : commands) {
        const auto parsed = app::ShellCommand::parse(words, now, calendar);
        ASSERT_TRUE(parsed && *parsed) << words.front() << ": " << (parsed ? parsed->error() : "a launch");
        EXPECT_TRUE(std::holds_alternative<app::ShellCommand>(**parsed));
    }
    EXPECT_FALSE(app::ShellCommand::parse({"kobble://cmd?secs=31&status=0&cmd=git"}, now, calendar))
        << "a link alone is a launch that hands the link to the running program";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
