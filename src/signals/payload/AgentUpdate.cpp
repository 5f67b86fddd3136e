#include "signals/payload/AgentUpdate.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Ascii.hpp"
#include "core/text/Folding.hpp"

#include <utility>

KOBBLE_CODEC_DEFINE(kobble::signals::AgentUpdate);

namespace kobble::signals {

namespace {

// What terminals call themselves (TERM_PROGRAM and the like), lower case, to their desktop entry.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> terminalEntries{{
    {"vscode", "code"},
    {"code", "code"},
    {"ghostty", "com.mitchellh.ghostty"},
    {"wezterm", "org.wezfurlong.wezterm"},
    {"tabby", "tabby"},
    {"hyper", "hyper"},
    {"zed", "dev.zed.Zed"},
    {"gnome-terminal", "org.gnome.Terminal"},
    {"konsole", "org.kde.konsole"},
    {"kitty", "kitty"},
    {"alacritty", "Alacritty"},
    {"xterm", "xterm"},
    {"tilix", "com.gexperts.Tilix"},
    {"xfce4-terminal", "xfce4-terminal"},
    {"terminator", "terminator"},
    {"foot", "foot"},
}};

} // namespace

std::string AgentUpdate::key() const {
    return core::foldCase(agent) + "|" + terminal.value_or("");
}

std::optional<std::string> AgentUpdate::desktopId() const {
    if (!terminal) return std::nullopt;
    const std::string lower = core::asciiLower(*terminal);
    for (const auto& [name, entry] : terminalEntries) {
        if (name == lower) return std::string(entry);
    }
    if (terminal->contains('.') && !terminal->contains('/')) return terminal;
    return std::nullopt;
}

} // namespace kobble::signals
