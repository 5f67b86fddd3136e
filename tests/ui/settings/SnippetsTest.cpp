/*
 * Pins the exact text of the agent and shell snippets, then checks that the commands in them
 * parse. The first two tests compare strings character by character; the third feeds word lists to
 * `ShellCommand::parse` and compares the printed hook with `shellHook`. Those word lists are
 * written out by hand, so a changed snippet needs its list changed too.
 */
#include "ui/settings/Snippets.hpp"

#include "app/shell/ShellCommand.hpp"
#include "app/shell/ShellHook.hpp"
#include "core/time/Calendar.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

TEST(Snippets, TheAgentHooksReportStartWaitingAndDoneInThatOrder) {
    // Stops right after `--status ` so each event can append its own word: `start\"` completes the
    // command and closes its JSON string. The raw literal keeps the backslashes, which are JSON
    // escapes in the expected text.
    const std::string hook = R"([{ "hooks": [{ "type": "command", "command": "kobble agent --agent \"Claude Code\" --status )";
    EXPECT_EQ(agentHooks(), "\"hooks\": {\n"
                            "  \"UserPromptSubmit\": " + hook + "start\" }] }],\n"
                            "  \"Notification\": " + hook + "waiting\" }] }],\n"
                            "  \"Stop\": " + hook + "done\" }] }]\n"
                            "}");
    const auto agents = agentSnippets();
    ASSERT_EQ(agents.size(), 3u);
    EXPECT_EQ(agents[0].text, agentHooks());
    // `sh -c` takes the word after the command string as `$0`, so `codex` never reaches `kobble`
    // as an argument.
    EXPECT_EQ(agents[1].text, R"(notify = ["sh", "-c", "kobble agent --agent Codex --status done", "codex"])");
    EXPECT_EQ(agents[2].text, R"(kobble agent --agent "My Agent" --status done)");
}

TEST(Snippets, TheShellLinesLoadTheHookTheCommandPrints) {
    const auto shell = shellSnippets();
    ASSERT_EQ(shell.size(), 3u);
    // The `sh` delimiter is needed because the text itself contains `)"`, which would end a plain
    // raw string.
    EXPECT_EQ(shell[0].text, R"sh(eval "$(kobble shell-hook zsh)")sh");
    EXPECT_EQ(shell[1].text, R"sh(eval "$(kobble shell-hook bash)")sh");
    EXPECT_EQ(shell[2].text, R"(kobble say "Deploy finished" --kind success)");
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
        // Two layers are checked before `**parsed`: an empty outer value means a launch, an empty
        // inner one carries the error.
        ASSERT_TRUE(parsed && *parsed) << words.front() << ": " << (parsed ? parsed->error() : "a launch");
        EXPECT_TRUE(std::holds_alternative<app::ShellCommand>(**parsed));
    }
    // The shell lines print the program's own hook.
    for (const std::string shell : {"zsh", "bash"}) {
        const auto parsed = app::ShellCommand::parse({"shell-hook", shell}, now, calendar);
        ASSERT_TRUE(parsed && *parsed) << shell;
        const auto* printed = std::get_if<app::ShellCommand::Print>(&**parsed);
        ASSERT_NE(printed, nullptr) << shell;
        EXPECT_EQ(printed->text, app::shellHook(shell)) << shell;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
