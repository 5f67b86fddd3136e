#include "content/text/CanonicalText.hpp"

#include <algorithm>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace kobble::content {

bool isASCII(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string canonicalText(std::string_view text) {
    // ASCII is always in normal form; most ids and lines are ASCII.
    if (isASCII(text)) return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || normalizer == nullptr) return std::string(text);
    const auto unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string roundTrip;
    if (unicode.toUTF8String(roundTrip) != text) return std::string(text);
    const icu::UnicodeString normalized = normalizer->normalize(unicode, status);
    if (U_FAILURE(status)) return std::string(text);
    std::string out;
    return normalized.toUTF8String(out);
}

bool canonicallyEqual(std::string_view a, std::string_view b) {
    if (a == b) return true;
    // Differing ASCII texts are never equivalent; most ids are ASCII.
    if (isASCII(a) && isASCII(b)) return false;
    // Bytes that are not UTF-8 come back as they are, so they only ever equal themselves.
    return canonicalText(a) == canonicalText(b);
}

} // namespace kobble::content
