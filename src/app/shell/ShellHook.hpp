#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {

// The lines a user adds to their shell's start-up file (`eval "$(kobble shell-hook bash)"`) so
// that a command that ran longer than $KOBBLE_HOOK_OVER seconds (30 unless set) is reported to the
// running Kobble on the session bus when the prompt comes back. Only the command's first word, its
// run time and its exit status leave the shell; the report goes in the background and a Kobble
// that does not run costs nothing but a failed call. The clock is `__kobble_now`, which a user or
// a test may redefine. None for a shell other than bash or zsh.
std::optional<std::string> shellHook(std::string_view shell);

} // namespace kobble::app
