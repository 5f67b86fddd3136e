#pragma once

#include <string>
#include <vector>

namespace kobble::ui {

// Text the user pastes into another program so that it reports to the pets through the `kobble`
// command: a caption in the application's language and the text itself, verbatim.
struct Snippet {
    std::string caption;
    std::string text;

    bool operator==(const Snippet&) const = default;
};

// The hooks member of a coding agent's settings: "start" when a prompt is sent, "waiting" on a
// notification, "done" when it stops.
std::string agentHooks();
// For coding agents: the hook settings, a one-line notify setting, and the bare command.
std::vector<Snippet> agentSnippets();
// For the shell: the lines that load the hook `kobble shell-hook` prints into zsh and bash, and a
// line for any script.
std::vector<Snippet> shellSnippets();

} // namespace kobble::ui
