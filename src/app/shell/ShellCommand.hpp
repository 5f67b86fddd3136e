#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kobble::app {

// A verb of the `kobble` command line ("kobble treat Momo") as the call it makes on the running
// app's bus interface: the method and its arguments, in the interface's order and types.
struct ShellCommand {
    using Argument = std::variant<std::string, std::int32_t, std::int64_t, bool, double, std::vector<std::string>>;

    std::string method;
    std::vector<Argument> arguments;
    // The method answers with a sentence to print.
    bool answers = false;
    // A development verb (`kobble debug ...`), on the bus object of its own the tests' build offers.
    bool debug = false;

    bool operator==(const ShellCommand&) const = default;

    struct Help {};
    struct Version {};
    // Text the command line prints itself, without asking the running app (the shell hook).
    struct Print {
        std::string text;
    };
    using Parsed = std::expected<std::variant<ShellCommand, Help, Version, Print>, std::string>;

    // None for a launch (no arguments, or only `kobble:` links); otherwise the call, the request
    // for help or the version, or what is wrong with the arguments (an unknown verb or option
    // among them). `now` and `calendar` place "--at HH:MM" on the clock.
    static std::optional<Parsed> parse(const std::vector<std::string>& arguments, core::Date now,
                                       const core::Calendar& calendar);
    static std::string usage();
    // The one line shown under a wrong command.
    static std::string shortUsage();
};

} // namespace kobble::app
