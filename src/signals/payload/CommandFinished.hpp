#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace kobble::signals {

// A shell command has finished.
struct CommandFinished {
    std::int64_t seconds = 0; // how long it ran
    std::int64_t status = 0;  // its exit status
    std::optional<std::string> command;

    bool operator==(const CommandFinished&) const = default;

    template <class Self = CommandFinished>
    static constexpr auto fields() {
        return core::fields(core::field("seconds", &Self::seconds), core::field("status", &Self::status),
                            core::field("command", &Self::command));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::CommandFinished);
