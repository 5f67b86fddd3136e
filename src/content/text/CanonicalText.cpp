#include "content/text/CanonicalText.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace kobble::content {
namespace {

bool isASCII(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The NFC form of a text; none for bytes that are not UTF-8, which only ever equal themselves.
std::optional<icu::UnicodeString> nfc(const icu::Normalizer2& normalizer, std::string_view text) {
    const auto unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string roundTrip;
    if (unicode.toUTF8String(roundTrip) != text) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString normalized = normalizer.normalize(unicode, status);
    if (U_FAILURE(status)) return std::nullopt;
    return normalized;
}

} // namespace

bool canonicallyEqual(std::string_view a, std::string_view b) {
    if (a == b) return true;
    // Differing ASCII texts are never equivalent; most ids are ASCII.
    if (isASCII(a) && isASCII(b)) return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || normalizer == nullptr) return false;
    const auto normalA = nfc(*normalizer, a);
    const auto normalB = nfc(*normalizer, b);
    return normalA && normalB && *normalA == *normalB;
}

} // namespace kobble::content
