#include "platform/signals/system/readers/ProcFiles.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>

namespace kobble::platform {

std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Kernel files report a size of 0 or 4096 whatever they hold, so the limit is on what is read,
    // a page at a time: /proc/stat may be allowed a megabyte and hold two pages.
    std::string text;
    std::array<char, 4096> page{};
    while (in.read(page.data(), std::streamsize(page.size())) || in.gcount() > 0) {
        text.append(page.data(), std::size_t(in.gcount()));
        if (text.size() > limit) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<double> leadingNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace kobble::platform
