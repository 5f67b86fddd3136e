// The arguments of the `kobble` command line, one per line.

#include "FuzzCheck.hpp"

#include "app/shell/ShellCommand.hpp"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    std::vector<std::string> arguments;
    std::string_view rest = fuzz::textOf(data, size);
    while (!rest.empty()) {
        const auto [argument, next] = fuzz::splitFirstLine(rest);
        arguments.emplace_back(argument);
        rest = next;
    }
    // A fixed clock and zone, so an input replays the same way on any machine.
    static const core::Calendar calendar = core::Calendar::inTimeZone("Europe/Berlin").value();
    (void)app::ShellCommand::parse(arguments, core::Date{1'760'000'000}, calendar);
    return 0;
}
