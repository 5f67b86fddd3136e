#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kobble::protocol::json {

// True when every byte of `text` is one of `characters` (all ASCII in the wire forms, so a
// letter with a combining mark, or any other non-ASCII text, is never made of them).
inline bool isMadeOf(std::string_view text, std::string_view characters) {
    return std::ranges::all_of(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
}

// The lines joined by single line feeds, with none after the last: the form of every signed
// message and HPKE info of the wire forms.
inline std::string joinedLines(std::initializer_list<std::string_view> lines) {
    std::string out;
    bool first = true;
    for (const std::string_view line : lines) {
        if (!first) out += '\n';
        first = false;
        out += line;
    }
    return out;
}

inline std::string_view textOf(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace kobble::protocol::json
