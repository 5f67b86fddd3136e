#include "app/shell/ShellHook.hpp"

namespace kobble::app {

namespace {

// Bash has no hook before a command: the DEBUG trap stands in, armed only once the prompt is
// drawn so that the prompt's own commands are not timed.
constexpr std::string_view bashStart = R"(# Kobble: a pet tells you when a long command is done.
__kobble_now() { printf '%s\n' "${EPOCHSECONDS:-$(date +%s)}"; }
__kobble_preexec() {
    [ "${__kobble_armed-}" = 1 ] || return 0
    __kobble_armed=
    __kobble_started=$(__kobble_now)
    __kobble_command=${1%% *}
}
)";

constexpr std::string_view zshStart = R"(# Kobble: a pet tells you when a long command is done.
zmodload zsh/datetime 2>/dev/null
autoload -Uz add-zsh-hook
__kobble_now() { print -r -- "${EPOCHSECONDS:-$(date +%s)}"; }
__kobble_preexec() {
    __kobble_started=$(__kobble_now)
    __kobble_command=${1%% *}
}
)";

// The same in both shells: the report goes in the background so the prompt never waits.
constexpr std::string_view report = R"(__kobble_precmd() {
    local code=$?
    if [ -n "${__kobble_started-}" ]; then
        local took=$(( $(__kobble_now) - __kobble_started ))
        local name=${__kobble_command##*/}
        if [ "$took" -ge "${KOBBLE_HOOK_OVER:-30}" ] 2>/dev/null; then
            (dbus-send --session --type=method_call --dest=app.kobble.Kobble /app/kobble/Kobble/Actions \
                app.kobble.Kobble.Actions.CommandFinished "int64:$took" "int32:$code" "string:$name" \
                >/dev/null 2>&1 &)
        fi
    fi
    __kobble_started=
    return $code
}
)";

constexpr std::string_view bashHooks = R"(__kobble_arm() { __kobble_armed=1; }
trap '__kobble_preexec "$BASH_COMMAND"' DEBUG
PROMPT_COMMAND="__kobble_precmd${PROMPT_COMMAND:+;$PROMPT_COMMAND};__kobble_arm"
)";

constexpr std::string_view zshHooks = R"(add-zsh-hook preexec __kobble_preexec
add-zsh-hook precmd __kobble_precmd
)";

std::string joined(std::string_view start, std::string_view hooks) {
    std::string text(start);
    text += report;
    text += hooks;
    return text;
}

} // namespace

std::optional<std::string> shellHook(std::string_view shell) {
    if (shell == "bash") return joined(bashStart, bashHooks);
    if (shell == "zsh") return joined(zshStart, zshHooks);
    return std::nullopt;
}

} // namespace kobble::app
