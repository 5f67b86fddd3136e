#include "core/text/Utf8.hpp"

#include <unicode/utf8.h>

#include <cstdint>
#include <limits>

namespace kobble::core {

// ICU's decoder refuses overlong forms, surrogates and code points past U+10FFFF with a negative
// code point.
bool isUtf8(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(text.data(), i, length, c);
        if (c < 0) return false;
    }
    return true;
}

} // namespace kobble::core
