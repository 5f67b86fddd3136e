#pragma once

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace kobble::content {

// UTF-8 text as an ICU string, for the text rules that work on code points and graphemes.
// Ill-formed bytes read as U+FFFD.
inline icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

// The other way: an ICU string as UTF-8.
inline std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace kobble::content
