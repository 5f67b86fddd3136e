#include "core/text/Normal.hpp"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace kobble::core::normal {
namespace {

using Instance = const icu::Normalizer2* (*)(UErrorCode&);

std::string normalized(std::string_view text, Instance instance) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* form = instance(status);
    if (U_FAILURE(status)) return std::string(text);
    const auto source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    const icu::UnicodeString result = form->normalize(source, status);
    if (U_FAILURE(status)) return std::string(text);
    std::string out;
    result.toUTF8String(out);
    return out;
}

} // namespace

std::string nfc(std::string_view text) {
    return normalized(text, &icu::Normalizer2::getNFCInstance);
}
std::string nfd(std::string_view text) {
    return normalized(text, &icu::Normalizer2::getNFDInstance);
}
std::string nfkc(std::string_view text) {
    return normalized(text, &icu::Normalizer2::getNFKCInstance);
}

std::string lower(std::string_view text) {
    auto unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    unicode.toLower(icu::Locale::getRoot());
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

} // namespace kobble::core::normal
