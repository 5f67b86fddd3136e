#pragma once

#include <unicode/unistr.h>

#include <cstdint>
#include <string_view>

namespace kobble::content {

// UTF-8 text as an ICU string, for the text rules that work on code points and graphemes.
// Ill-formed bytes read as U+FFFD.
inline icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

} // namespace kobble::content
