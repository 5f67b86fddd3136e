#include "platform/signals/system/readers/MemoryStall.hpp"

#include "platform/signals/system/readers/ProcFiles.hpp"

#include <string_view>

namespace kobble::platform {

namespace {

// The avg10 figure of the line that starts with `kind`; none when absent or out of 0 to 100.
std::optional<double> avg10(std::string_view text, std::string_view kind) {
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (!line.starts_with(kind) || line.size() <= kind.size() || line[kind.size()] != ' ') continue;
        const auto at = line.find("avg10=");
        if (at == std::string_view::npos) return std::nullopt;
        const auto value = leadingNumber(line.substr(at + 6));
        if (!value || *value < 0 || *value > 100) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> readMemoryPressure(const std::filesystem::path& file) {
    const auto text = readSmallFile(file, 4096);
    if (!text) return std::nullopt;
    const auto some = avg10(*text, "some");
    if (!some) return std::nullopt;
    const double full = avg10(*text, "full").value_or(0); // older kernels write no "full" line
    if (full >= 10 || *some >= 40) return 2;
    if (*some >= 10) return 1;
    return 0;
}

} // namespace kobble::platform
