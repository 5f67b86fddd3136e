#pragma once

#include "core/Calendar.hpp"
#include "core/Date.hpp"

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
    using Argument = std::variant<std::string, std::int32_t, std::int64_t, bool>;

    std::string method;
    std::vector<Argument> arguments;
    // The method answers with a sentence to print.
    bool answers = false;

    bool operator==(const ShellCommand&) const = default;

    struct Help {};
    using Parsed = std::expected<std::variant<ShellCommand, Help>, std::string>;

    // None when the arguments start with no verb (a plain launch, a `kobble:` link); otherwise the
    // call, the request for help, or what is wrong with the arguments. `now` and `calendar` place
    // "--at HH:MM" on the clock.
    static std::optional<Parsed> parse(const std::vector<std::string>& arguments, core::Date now,
                                       const core::Calendar& calendar);
    static std::string usage();
};

} // namespace kobble::app
