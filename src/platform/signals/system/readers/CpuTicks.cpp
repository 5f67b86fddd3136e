#include "platform/signals/system/readers/CpuTicks.hpp"

#include "platform/signals/system/readers/ProcFiles.hpp"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace kobble::platform {

std::optional<CpuTicks> CpuTicks::read(const std::filesystem::path& procStat) {
    const auto text = readSmallFile(procStat, 1024 * 1024);
    if (!text) return std::nullopt;
    std::string_view line(*text);
    line = line.substr(0, line.find('\n'));
    if (!line.starts_with("cpu ")) return std::nullopt;
    line.remove_prefix(4);
    // user nice system idle iowait irq softirq steal
    std::array<std::uint64_t, 8> fields{};
    std::size_t count = 0;
    while (count < fields.size()) {
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (line.empty()) break;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), fields[count]);
        if (error != std::errc()) return std::nullopt;
        line.remove_prefix(std::size_t(end - line.data()));
        ++count;
    }
    if (count < 4) return std::nullopt;
    const auto [user, nice, system, idle, iowait, irq, softirq, steal] = fields;
    return CpuTicks{.user = user, .system = system + irq + softirq + steal, .idle = idle + iowait, .nice = nice};
}

std::optional<double> CpuLoad::sample(const CpuTicks& now) {
    const std::optional<CpuTicks> before = std::exchange(previous_, now);
    if (!before) return std::nullopt;
    const std::uint64_t busy = (now.user - before->user) + (now.system - before->system) + (now.nice - before->nice);
    const std::uint64_t total = busy + (now.idle - before->idle);
    if (total == 0) return std::nullopt;
    return double(busy) / double(total) * 100;
}

} // namespace kobble::platform
