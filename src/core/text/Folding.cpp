#include "core/text/Folding.hpp"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <numeric>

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

std::vector<std::size_t> collatedOrder(const std::vector<std::string>& texts) {
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    icu::Locale locale = icu::Locale::getDefault();
    // A process without a language (LANG=C) gets ICU's POSIX order, by code point with upper case
    // first: no language sorts so, and case would count. The root order serves it instead.
    if (std::string_view(locale.getVariant()) == "POSIX") locale = icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    if (!collator || U_FAILURE(status)) return order;
    // Secondary strength tells accents apart but not case.
    collator->setStrength(icu::Collator::SECONDARY);
    std::vector<icu::UnicodeString> keys;
    keys.reserve(texts.size());
    for (const std::string& text : texts) keys.push_back(unicodeOf(text));
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        UErrorCode compared = U_ZERO_ERROR;
        return collator->compare(keys[a], keys[b], compared) == UCOL_LESS;
    });
    return order;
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
