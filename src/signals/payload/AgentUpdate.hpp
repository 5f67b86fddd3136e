#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::signals {

// A coding agent changed state.
struct AgentUpdate {
    enum class Event { start, waiting, done, failed, stop };

    Event event = Event::start;
    std::string agent; // display name
    std::optional<std::string> task;
    // The terminal the agent runs in: a name ("kitty", "vscode") or a desktop entry id.
    std::optional<std::string> terminal;
    // The installed desktop entry of that terminal. Only the application fills it, after looking
    // the terminal up among the installed entries; a link never sets it.
    std::optional<std::string> appURL;

    bool operator==(const AgentUpdate&) const = default;

    // The agent (case folded) and its terminal (as sent), joined by a bar.
    std::string key() const;
    // The desktop entry id of the terminal: a known terminal's entry, else the terminal text when
    // it reads as an entry id (it has a dot); none otherwise.
    std::optional<std::string> desktopId() const;

    template <class Self = AgentUpdate>
    static constexpr auto fields() {
        return core::fields(core::field("event", &Self::event), core::field("agent", &Self::agent),
                            core::field("task", &Self::task), core::field("terminal", &Self::terminal),
                            core::field("appURL", &Self::appURL));
    }
};

} // namespace kobble::signals

template <>
struct kobble::core::EnumIds<kobble::signals::AgentUpdate::Event> {
    static constexpr std::array<std::string_view, 5> ids{"start", "waiting", "done", "failed", "stop"};
};

KOBBLE_CODEC(kobble::signals::AgentUpdate);
