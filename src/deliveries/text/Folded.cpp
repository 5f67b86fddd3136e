/*
 * Reduces one text to several readings and tests them for contact details and blocked entries. The
 * constructor builds the readings in a fixed chain: compatibility composition and lower case
 * first, then the digit count and look-alike replacement, then decomposition, leetspeak and the
 * split into words. The contact test reads the lower-case text, where dots and signs survive,
 * while the blocked test reads the words and the letters run together.
 */
#include "content/text/Scalars.hpp"
#include "core/text/Normal.hpp"
#include "deliveries/text/DeliveryText.hpp"

#include <array>
#include <memory>
#include <unicode/regex.h>
#include <unicode/uchar.h>

namespace kobble::deliveries {
namespace {

// Digits and symbols read as the letters they stand for; quote marks vanish, so "you'r3" folds
// to "youre".
std::optional<char> leetLetter(UChar32 c) {
    switch (c) {
    case '$':
    case '5':
        return 's';
    case '0':
        return 'o';
    case '1':
        return 'i';
    case '3':
        return 'e';
    case '4':
    case '@':
        return 'a';
    case '7':
        return 't';
    default:
        return std::nullopt;
    }
}

bool isDroppedQuote(UChar32 c) {
    return c == 0x27 || c == 0x60 || c == 0x2019;
}

// A web address, or one spelled out ("example dot com", "example . com").
constexpr std::array<std::u16string_view, 3> contactSources{
    u"[a-z0-9]\\.(com|net|org|io|app|dev|xyz|gg|ly|tv|cc|me|co|info|biz|link|site|online|shop|store|page)(?!["
    u"a-z0-9])",
    u"(^|[^a-z0-9])dot ?(com|net|org)(?![a-z0-9])",
    u"[a-z0-9] ?[.,] ?(com|net|org)(?![a-z0-9])",
};

using Patterns = std::array<std::unique_ptr<icu::RegexPattern>, contactSources.size()>;

// Compiled once, on first use; a pattern ICU cannot compile stays empty and never matches.
const Patterns& contactPatterns() {
    static const Patterns patterns = [] {
        Patterns compiled;
        for (std::size_t i = 0; i < contactSources.size(); ++i) {
            UErrorCode status = U_ZERO_ERROR;
            UParseError where{};
            const icu::UnicodeString source(contactSources[i].data(),
                                            static_cast<std::int32_t>(contactSources[i].size()));
            compiled[i].reset(icu::RegexPattern::compile(source, 0, where, status));
            if (U_FAILURE(status)) compiled[i].reset();
        }
        return compiled;
    }();
    return patterns;
}

bool matchesAny(std::string_view text) {
    const auto unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    for (const auto& pattern : contactPatterns()) {
        if (!pattern) continue;
        UErrorCode status = U_ZERO_ERROR;
        // The matcher refers to `unicode` and to the pattern instead of copying them, so both must
        // outlive it.
        const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(unicode, status));
        if (U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status)) return true;
    }
    return false;
}

} // namespace

DeliveryText::Folded::Folded(std::string_view text, const std::map<std::string, std::string>& confusables)
    : lowered(core::normal::lower(core::normal::nfkc(text))) {
    std::string plain;
    content::scalars::forEach(lowered, [&](UChar32 c) {
        // Digits are counted before leetspeak turns them into letters: with an empty look-alike
        // map, "b4d" counts one digit and still folds to "bad".
        if (u_charType(c) == U_DECIMAL_DIGIT_NUMBER) ++digits;
        std::string one;
        content::scalars::append(one, c);
        const auto found = confusables.find(one);
        plain += found == confusables.end() ? one : found->second;
    });
    std::string word;
    const auto endWord = [&] {
        if (word.empty()) return;
        letters += word;
        words.push_back(std::move(word));
        word.clear();
    };
    content::scalars::forEach(core::normal::nfd(plain), [&](UChar32 c) {
        // After decomposition an accent is a mark of its own, so "é" leaves "e". Marks and quotes
        // return early without ending the word. A space, a dot or a digit that has no letter does
        // end it, so "gr8t" gives "gr" and "t".
        if (u_charType(c) == U_NON_SPACING_MARK || isDroppedQuote(c)) return;
        const UChar32 read = leetLetter(c).value_or(c);
        if (read >= 'a' && read <= 'z')
            word.push_back(static_cast<char>(read));
        else
            endWord();
    });
    // A word that runs to the end of the text has no separator after it to close it.
    endWord();
}

bool DeliveryText::Folded::looksLikeContact() const {
    for (std::string_view mark : {"://", "www", "@"}) {
        if (lowered.find(mark) != std::string::npos) return true;
    }
    return matchesAny(lowered);
}

bool DeliveryText::Folded::contains(const content::DeliveryCatalog::Blocked& blocked) const {
    // Spaces around each word and entry make the match whole: "cat" is found in " my cat " but not
    // in " category ", and a phrase matches only adjacent words.
    std::string padded = " ";
    for (const std::string& word : words)
        padded += word + " ";
    if (words.empty()) padded += " ";
    const auto hasWhole = [&](const std::vector<std::string>& entries) {
        for (const std::string& entry : entries) {
            if (padded.find(" " + entry + " ") != std::string::npos) return true;
        }
        return false;
    };
    if (hasWhole(blocked.words) || hasWhole(blocked.phrases)) return true;
    // These entries are sought across word gaps, so "b a d" still yields "bad"; they also hit in
    // the middle of longer words.
    for (const std::string& entry : blocked.inside) {
        if (letters.find(entry) != std::string::npos) return true;
    }
    return false;
}

} // namespace kobble::deliveries
