#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// What the harnesses share. A decoder may refuse any input; an invariant that fails after it
// accepted one is a finding, so it aborts like a crash and the engine keeps the input.
namespace kobble::fuzz {

inline void require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "Invariant failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The first line of an input, which some harnesses read as a choice (a file name, a password),
// and the rest.
struct Split {
    std::string_view head;
    std::string_view rest;
};

inline Split splitFirstLine(std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return {text, {}};
    return {text.substr(0, end), text.substr(end + 1)};
}

} // namespace kobble::fuzz
