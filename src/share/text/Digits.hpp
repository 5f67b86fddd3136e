#pragma once

#include <charconv>
#include <string>

namespace kobble::share {

// A whole number in decimal digits, whatever the process's locale.
inline std::string digits(int value) {
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}

} // namespace kobble::share
