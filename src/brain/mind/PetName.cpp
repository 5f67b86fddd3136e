/*
 * Turns typed UTF-8 names into UTF-16 for ICU, filters and composes them, and writes UTF-8 back;
 * trimming builds on cleaning, while lower-casing stands apart.
 */
#include "brain/mind/PetName.hpp"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kobble::brain {

namespace {

icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

} // namespace

std::string cleanPetName(std::string_view typed) {
    const icu::UnicodeString text = fromUtf8(typed);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        // Steps past both halves of a surrogate pair, and before the `continue`, so a dropped
        // character cannot stall the loop.
        i += U16_LENGTH(c);
        if (u_charType(c) == U_CONTROL_CHAR || u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL)) continue;
        kept.append(c);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // If ICU fails, the filtered text is kept uncomposed.
    if (U_SUCCESS(status)) {
        icu::UnicodeString composed = nfc->normalize(kept, status);
        if (U_SUCCESS(status)) kept = composed;
    }
    std::string out;
    kept.toUTF8String(out);
    return out;
}

std::string typedPetName(std::string_view typed) {
    // Cleaning comes first: a space hidden behind a direction mark only becomes trimmable once the
    // mark is gone.
    icu::UnicodeString name = fromUtf8(cleanPetName(typed));
    std::string out;
    name.trim().toUTF8String(out);
    return out;
}

std::string lowerCased(std::string_view text) {
    std::string out;
    fromUtf8(text).toLower(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

} // namespace kobble::brain
