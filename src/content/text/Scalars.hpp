#pragma once

// Walking and building UTF-8 text a scalar at a time, for the text rules that count scalars. It
// brings ICU with it: the sources include it, not the public headers.

#include <cstdint>
#include <string>
#include <string_view>
#include <unicode/utf8.h>

namespace kobble::content::scalars {

// Calls `each` with every scalar of the text in order; an ill-formed sequence is one U+FFFD.
template <class Each>
void forEach(std::string_view text, Each&& each) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t at = 0;
    while (at < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        each(c < 0 ? UChar32{0xFFFD} : c);
    }
}

inline void append(std::string& out, UChar32 c) {
    char buffer[U8_MAX_LENGTH];
    std::int32_t size = 0;
    UBool failed = false;
    U8_APPEND(reinterpret_cast<std::uint8_t*>(buffer), size, U8_MAX_LENGTH, c, failed);
    if (!failed) out.append(buffer, static_cast<std::size_t>(size));
}

} // namespace kobble::content::scalars
