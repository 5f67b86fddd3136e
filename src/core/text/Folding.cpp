#include "core/text/Folding.hpp"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kobble::core {

std::string foldText(std::string_view text) {
    auto letters = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    letters.foldCase(U_FOLD_CASE_DEFAULT);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_SUCCESS(status)) {
        auto decomposed = nfd->normalize(letters, status);
        if (U_SUCCESS(status)) letters = std::move(decomposed);
    }
    icu::UnicodeString unmarked;
    for (int32_t i = 0; i < letters.length();) {
        const UChar32 c = letters.char32At(i);
        if ((U_GET_GC_MASK(c) & U_GC_M_MASK) == 0) unmarked.append(c);
        i += U16_LENGTH(c);
    }
    unmarked.toLower(icu::Locale::getRoot());
    std::string out;
    unmarked.toUTF8String(out);
    return out;
}

namespace {

icu::UnicodeString unicodeOf(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string utf8Of(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace

std::string foldCase(std::string_view text) { return utf8Of(unicodeOf(text).foldCase(U_FOLD_CASE_DEFAULT)); }

std::string lowerCase(std::string_view text, std::string_view language) {
    const icu::Locale locale(std::string(language).c_str());
    return utf8Of(unicodeOf(text).toLower(locale.isBogus() ? icu::Locale::getRoot() : locale));
}

std::string upperCase(std::string_view text, std::string_view language) {
    const icu::Locale locale(std::string(language).c_str());
    return utf8Of(unicodeOf(text).toUpper(locale.isBogus() ? icu::Locale::getRoot() : locale));
}

namespace {

// The runs of characters that `kept` keeps, in order; every other character separates them.
template <class Keep>
std::vector<std::string> runsOf(std::string_view text, Keep kept) {
    const auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::vector<std::string> runs;
    icu::UnicodeString run;
    const auto close = [&] {
        if (run.isEmpty()) return;
        std::string word;
        run.toUTF8String(word);
        runs.push_back(std::move(word));
        run.remove();
    };
    for (int32_t i = 0; i < unicode.length();) {
        const UChar32 c = unicode.char32At(i);
        if (kept(c)) {
            run.append(c);
        } else {
            close();
        }
        i += U16_LENGTH(c);
    }
    close();
    return runs;
}

} // namespace

std::vector<std::string> letterRuns(std::string_view text) {
    return runsOf(text, [](UChar32 c) { return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || (U_GET_GC_MASK(c) & U_GC_N_MASK) != 0; });
}

std::vector<std::string> numberRuns(std::string_view text) {
    return runsOf(text, [](UChar32 c) { return u_getNumericValue(c) != U_NO_NUMERIC_VALUE; });
}

} // namespace kobble::core
