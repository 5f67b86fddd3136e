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
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
        if (close == std::string_view::npos) {
            out.append(text.substr(from));
            break;
        }
        out.append(text.substr(from, open - from));
        std::optional<std::string> value = valueOf(text.substr(open + 1, close - open - 1));
        if (!value) {
            out.push_back('{');
            from = open + 1;
            continue;
        }
        out += *value;
        from = close + 1;
    }
    return out;
}

} // namespace kobble::brain
