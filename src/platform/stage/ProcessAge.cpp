#include "platform/stage/ProcessAge.hpp"

#include <charconv>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace kobble::platform {

std::optional<double> processAgeMilliseconds(std::optional<int> pid) {
    std::ifstream file(pid ? "/proc/" + std::to_string(*pid) + "/stat" : std::string("/proc/self/stat"));
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The command name may hold spaces and parentheses: the fields after it start at its last ')'.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    constexpr int startTimeAfterName = 20; // field 22 of the file; the name is field 2
    for (int i = 0; i < startTimeAfterName && fields >> field; ++i) {}
    long long startTicks = 0;
    if (!fields || std::from_chars(field.data(), field.data() + field.size(), startTicks).ec != std::errc())
        return std::nullopt;
    const long ticks = sysconf(_SC_CLK_TCK);
    timespec boot{};
    if (ticks <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return std::nullopt;
    const double started = double(startTicks) / double(ticks);
    const double now = double(boot.tv_sec) + double(boot.tv_nsec) / 1e9;
    return (now - started) * 1000;
}

} // namespace kobble::platform
