#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kobble::brain {

// Replaces each "{name}" in `text` for which `valueOf(name)` gives a value, in one pass: a filled
// value is never searched again, so a pet named "{time}" shows as written. Other braces stay.
template <class ValueOf>
std::string fillOnce(std::string_view text, ValueOf&& valueOf) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t open = text.find('{', from);
        if (open == std::string_view::npos) break;
        out.append(text.substr(from, open - from));
        // The name runs to the next brace of either kind, so a text of many "{" and one "}" is
        // still read in one linear pass.
        const std::size_t next = text.find_first_of("{}", open + 1);
        if (next != std::string_view::npos && text[next] == '}') {
            if (std::optional<std::string> value = valueOf(text.substr(open + 1, next - open - 1))) {
                out += *value;
                from = next + 1;
                continue;
            }
        }
        out.push_back('{');
        from = open + 1;
    }
    out.append(text.substr(from));
    return out;
}

} // namespace kobble::brain
