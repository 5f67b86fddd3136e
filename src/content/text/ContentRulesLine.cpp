#include "content/text/CanonicalText.hpp"

#include "content/text/ContentRules.hpp"
#include "content/text/Localizer.hpp"
#include "content/text/TextMeasure.hpp"
#include "content/text/Translations.hpp"
#include "content/text/UnicodeText.hpp"
#include "core/text/CharacterBreaks.hpp"

#include <fmt/format.h>
#include <memory>
#include <regex>
#include <unicode/brkiter.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kobble::content {
namespace {

using Violation = ContentRules::Violation;

icu::UnicodeString lower(icu::UnicodeString text) {
    return text.toLower(icu::Locale::getRoot());
}

icu::UnicodeString upper(icu::UnicodeString text) {
    return text.toUpper(icu::Locale::getRoot());
}

bool isLetter(UChar32 c) {
    return (U_GET_GC_MASK(c) & U_GC_L_MASK) != 0;
}

bool isMark(UChar32 c) {
    return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

bool isApostrophe(UChar32 c) {
    return c == u'\'' || c == u'\u2019';
}

bool isHorizontalSpace(UChar32 c) {
    return c == u'\t' || u_charType(c) == U_SPACE_SEPARATOR;
}

// "{name}" and the like, wherever a line carries a value filled in later.
const icu::RegexPattern& placeholderPattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UParseError parseError;
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::RegexPattern>(
            icu::RegexPattern::compile(u"\\{[A-Za-z0-9_.]+\\}", 0, parseError, status));
    }();
    return *pattern;
}

icu::UnicodeString replacePlaceholders(const icu::UnicodeString& line,
                                       const icu::UnicodeString& replacement) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(placeholderPattern().matcher(line, status));
    if (U_FAILURE(status)) return line;
    icu::UnicodeString result = matcher->replaceAll(replacement, status);
    return U_SUCCESS(status) ? result : line;
}

// A line with plural blocks reads as one of its forms, never as written: it is judged as it reads
// for a number of each kind.
std::vector<std::string> readings(std::string_view line, std::string_view language) {
    if (line.find(", plural,") == std::string_view::npos) return {std::string(line)};
    static const std::regex block(R"(\{(\w+), plural,)");
    const std::string text(line);
    TextValues counts;
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), block); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1].str());
    std::vector<std::string> filled;
    for (const int number : {0, 1, 2, 3, 11, 100}) {
        for (const auto& name : names) counts[name] = std::to_string(number);
        filled.push_back(Translations::fill(text, counts, language));
    }
    return filled;
}

icu::UnicodeString firstGrapheme(const icu::UnicodeString& text) {
    icu::BreakIterator* breaks = core::characterBreaks();
    if (!breaks) return icu::UnicodeString(text, 0, U16_LENGTH(text.char32At(0)));
    breaks->setText(text);
    breaks->first();
    const int32_t end = breaks->next();
    return icu::UnicodeString(text, 0, end == icu::BreakIterator::DONE ? text.length() : end);
}

bool startsUppercase(const icu::UnicodeString& word) {
    const icu::UnicodeString first = firstGrapheme(word);
    if (first.countChar32() == 1) return u_hasBinaryProperty(first.char32At(0), UCHAR_UPPERCASE);
    return lower(first) != first && upper(first) == first;
}

icu::UnicodeString lettersOf(const icu::UnicodeString& text) {
    icu::UnicodeString letters;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        i += U16_LENGTH(c);
        if (isLetter(c)) letters.append(c);
    }
    return letters;
}

bool inCapitals(const icu::UnicodeString& word) {
    const icu::UnicodeString letters = lettersOf(word);
    return letters == upper(letters);
}

icu::UnicodeString trimmed(const icu::UnicodeString& text, bool (*drop)(UChar32)) {
    int32_t start = 0;
    int32_t end = text.length();
    while (start < end && drop(text.char32At(start)))
        start = text.moveIndex32(start, 1);
    while (end > start && drop(text.char32At(text.moveIndex32(end, -1))))
        end = text.moveIndex32(end, -1);
    return icu::UnicodeString(text, start, end - start);
}

// The names in composed form, as every rule compares words in it.
ContentRules::Names canonicalNames(const ContentRules::Names& names) {
    ContentRules::Names out;
    for (const auto& name : names)
        out.insert(canonicalText(name));
    return out;
}

// `word` and `names` are in composed form.
bool isName(std::string_view word, const ContentRules::Names& names) {
    return ContentRules::properNouns().contains(word) || names.contains(std::string(word));
}

// A capital is fine on a name or proper noun, also with "'s" after it ("Dock's"). The word has
// its apostrophes trimmed; a curly apostrophe counts as a straight one.
bool mayStandCapitalized(const icu::UnicodeString& word, const ContentRules::Names& names) {
    icu::UnicodeString normalized(word);
    normalized.findAndReplace(u"\u2019", u"'");
    const std::string form = utf8(normalized);
    if (isName(form, names)) return true;
    return form.ends_with("'s") && isName(std::string_view(form).substr(0, form.size() - 2), names);
}

// Each casing report quotes the whole line, so reporting every word of a long line would cost
// the square of its length. A line within the length limit has fewer words than this, so only
// lines that break that limit anyway lose reports.
constexpr std::size_t maxCasingReports = ContentRules::maxLineLength / 2;

void addCasingViolations(std::string_view line, const icu::UnicodeString& text,
                         const ContentRules::Names& names, std::vector<Violation>& violations) {
    const icu::UnicodeString spaced = replacePlaceholders(text, u" ");
    std::size_t reported = 0;
    int32_t i = 0;
    while (i < spaced.length() && reported < maxCasingReports) {
        const int32_t start = i;
        // A combining mark belongs to the letter before it, so words end only between graphemes.
        while (i < spaced.length()) {
            const UChar32 c = spaced.char32At(i);
            if (!isLetter(c) && !isApostrophe(c) && !(i > start && isMark(c))) break;
            i += U16_LENGTH(c);
        }
        const icu::UnicodeString word = trimmed(icu::UnicodeString(spaced, start, i - start), isApostrophe);
        if (i == start) i += U16_LENGTH(spaced.char32At(i));
        if (word.isEmpty() || !startsUppercase(word) || inCapitals(word)) continue;
        if (mayStandCapitalized(word, names)) continue;
        violations.push_back({"casing", fmt::format("\"{}\" in: {}", utf8(word), line)});
        ++reported;
    }
}

bool isUnicodeWhiteSpace(UChar32 c) {
    return u_isUWhiteSpace(c);
}

bool isWrappingQuote(UChar32 c) {
    return c == u'"' || c == u'\u201C' || c == u'\u201D' || c == u'\'';
}

bool isSpeechPunctuation(UChar32 c) {
    static constexpr std::u16string_view allowed =
        u".,!?'\u2019-\u2026:;()"
        u"\u00A1\u00BF\u00AB\u00BB\u201E\u201C\u201D\u3002\u3001\uFF01\uFF1F\uFF0C\uFF1A"
        u"\uFF1B\uFF08\uFF09\u30FB\u300C\u300D\u060C\u061F\u061B\u0964";
    return c <= 0xFFFF && allowed.find(static_cast<char16_t>(c)) != std::u16string_view::npos;
}

// Letters, marks, digits, spaces and the punctuation of ordinary speech; nothing else.
bool isSpeechCharacter(UChar32 c) {
    const auto mask = U_GET_GC_MASK(c);
    return (mask & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) != 0 || isHorizontalSpace(c) ||
           isSpeechPunctuation(c);
}

bool allOf(const icu::UnicodeString& text, bool (*test)(UChar32)) {
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        if (!test(c)) return false;
        i += U16_LENGTH(c);
    }
    return true;
}

bool isWordEdge(UChar32 c) {
    return !isLetter(c) && !isMark(c) && !isApostrophe(c);
}

// The first word of a generated line keeps its capital when it is a name, a proper noun (also
// followed by punctuation, as in "Bob, look") or written in capitals; otherwise it is lowered.
icu::UnicodeString lowerFirstWord(const icu::UnicodeString& line, const ContentRules::Names& names) {
    int32_t start = 0;
    while (start < line.length() && line.charAt(start) == u' ')
        ++start;
    int32_t end = line.indexOf(u' ', start);
    if (end < 0) end = line.length();
    const icu::UnicodeString word(line, start, end - start);
    if (isName(utf8(word), names) || inCapitals(word)) return line;
    if (mayStandCapitalized(trimmed(trimmed(word, isWordEdge), isApostrophe), names)) return line;
    icu::UnicodeString result(line);
    return result.replace(start, end - start, lower(word));
}

} // namespace

std::optional<std::string> ContentRules::acceptGeneratedLine(std::string_view text, const Names& names) {
    return acceptGeneratedLine(text, names, *Localizer::zida());
}

std::vector<Violation> ContentRules::checkLine(std::string_view line, const Names& names, bool casing,
                                               const Translations* translations) {
    // Every rule reads the composed form, so a decomposed spelling is judged like a precomposed
    // one; reports quote the line as given.
    const icu::UnicodeString text = unicode(canonicalText(line));
    std::vector<Violation> violations;

    int length = 0;
    bool hashtag = false;
    for (const std::string& reading : readings(line, translations ? translations->language : "en")) {
        const auto measured = graphemeCount(utf8(replacePlaceholders(unicode(canonicalText(reading)), u"xxxxxx")));
        length = std::max(length, static_cast<int>(measured));
        hashtag = hashtag || reading.find('#') != std::string::npos;
    }
    if (length > maxLineLength) {
        violations.push_back({"length", fmt::format("{} > {}: {}", length, maxLineLength, line)});
    }
    if (allOf(text, isHorizontalSpace)) violations.push_back({"empty", "empty line"});
    if (containsEmoji(line)) violations.push_back({"emoji", std::string(line)});
    if (hashtag) violations.push_back({"hashtag", std::string(line)});
    if (casing) addCasingViolations(line, text, canonicalNames(names), violations);

    if (translations && translations->language != "en") {
        auto brands = bannedWords(line, Categories{Category::brand});
        auto own = bannedWords(line, *translations);
        violations.insert(violations.end(), brands.begin(), brands.end());
        violations.insert(violations.end(), own.begin(), own.end());
    } else {
        auto all = bannedWords(line);
        violations.insert(violations.end(), all.begin(), all.end());
    }
    return violations;
}

std::optional<std::string> ContentRules::acceptGeneratedLine(std::string_view text, const Names& names,
                                                             const Translations& petTranslations) {
    const icu::UnicodeString line =
        trimmed(trimmed(unicode(canonicalText(text)), isUnicodeWhiteSpace), isWrappingQuote);
    if (line.isEmpty() || line.indexOf(u'\n') >= 0) return std::nullopt;
    if (!allOf(line, isSpeechCharacter)) return std::nullopt;

    const std::string result = utf8(lowerFirstWord(line, canonicalNames(names)));
    const bool casing = petTranslations.language == "en";
    if (!checkLine(result, names, casing, &petTranslations).empty()) return std::nullopt;
    return result;
}

} // namespace kobble::content
