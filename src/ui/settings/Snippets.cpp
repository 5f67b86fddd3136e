#include "ui/settings/Snippets.hpp"

#include "content/text/Localization.hpp"

namespace kobble::ui {

namespace {

std::string hookList(const char* status) {
    return std::string(R"([{ "hooks": [{ "type": "command", "command": "kobble agent --agent \"Claude Code\" --status )") +
           status + R"(" }] }])";
}

} // namespace

std::string agentHooks() {
    return "\"hooks\": {\n"
           "  \"UserPromptSubmit\": " + hookList("start") + ",\n"
           "  \"Notification\": " + hookList("waiting") + ",\n"
           "  \"Stop\": " + hookList("done") + "\n"
           "}";
}

std::vector<Snippet> agentSnippets() {
    return {
        {content::L("Claude Code: add to ~/.claude/settings.json (merge with any hooks you have), or add them one by one with /hooks."),
         agentHooks()},
        // The agent adds its report as a last argument; `sh -c` takes it as $1, which the command ignores.
        {content::L("Codex CLI: add to ~/.codex/config.toml (it tells us when a turn finishes)."),
         R"(notify = ["sh", "-c", "kobble agent --agent Codex --status done", "codex"])"},
        {content::L("Anything else (Aider, Gemini CLI, your own scripts): run this command. --status is start, waiting, done or failed."),
         R"(kobble agent --agent "My Agent" --status done)"},
    };
}

std::vector<Snippet> shellSnippets() {
    // The hook itself is what `kobble shell-hook` prints, so the one the program ships is the one
    // users run.
    return {
        {content::L("zsh: add to ~/.zshrc"), R"sh(eval "$(kobble shell-hook zsh)")sh"},
        {content::L("bash: add to ~/.bashrc"), R"sh(eval "$(kobble shell-hook bash)")sh"},
        {content::L("Any script, CI job or build phase:"), R"(kobble say "Deploy finished" --kind success)"},
    };
}

} // namespace kobble::ui
