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
    return {
        {content::L("zsh: add to ~/.zshrc"),
         "# Kobble: tell a pet when a long command finishes\n"
         "zmodload zsh/datetime\n"
         "autoload -Uz add-zsh-hook\n"
         "_kl_start() { _kl_t=$EPOCHSECONDS; _kl_c=${${1%% *}//[^A-Za-z0-9._-]/} }\n"
         "_kl_end() {\n"
         "  local s=$?\n"
         "  [[ -n $_kl_t ]] || return\n"
         "  local d=$(( EPOCHSECONDS - _kl_t )); unset _kl_t\n"
         // In the background and disowned, so the prompt never waits on the pets.
         "  (( d >= 30 )) && kobble \"kobble://cmd?secs=$d&status=$s&cmd=$_kl_c\" &!\n"
         "}\n"
         "add-zsh-hook preexec _kl_start\n"
         "add-zsh-hook precmd _kl_end"},
        {content::L("Any script, CI job or build phase:"), R"(kobble say "Deploy finished" --kind success)"},
    };
}

} // namespace kobble::ui
