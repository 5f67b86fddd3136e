#include "content/text/CanonicalText.hpp"

#include "content/text/Plural.hpp"
#include "content/text/Translations.hpp"
#include "content/text/UnicodeText.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <unicode/numberformatter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kobble::content {
namespace {

using icu::UnicodeString;

// A character of a name as ICU's word class ("\w") has it: letters, marks, decimal digits,
// connectors and the two joiners, so names in any script start a block.
bool isWordCharacter(UChar32 c) {
    constexpr uint32_t classes = U_GC_M_MASK | U_GC_ND_MASK | U_GC_PC_MASK;
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || (U_GET_GC_MASK(c) & classes) != 0 || c == 0x200C ||
           c == 0x200D;
}

// Where a plural block starts ("{name, plural,"), where its forms start, and the name.
struct PluralBlock {
    int32_t open;
    int32_t formsStart;
    std::string name;
};

// The first plural block at or after `from`. Read by hand rather than by a regular expression:
// ICU builds its tables of character classes, some 90 KB kept until the program ends, for the
// first expression it compiles.
std::optional<PluralBlock> nextPluralBlock(const UnicodeString& text, int32_t from) {
    const UnicodeString marker(true, u", plural,", -1);
    for (int32_t open = text.indexOf(u'{', from); open >= 0; open = text.indexOf(u'{', open + 1)) {
        int32_t end = open + 1;
        while (end < text.length() && isWordCharacter(text.char32At(end)))
            end = text.moveIndex32(end, 1);
        if (end == open + 1 || text.compare(end, marker.length(), marker) != 0) continue;
        PluralBlock block{open, end + marker.length(), {}};
        text.tempSubStringBetween(open + 1, end).toUTF8String(block.name);
        return block;
    }
    return std::nullopt;
}

// The index of the brace that closes the one at `open`, counting nested braces.
std::optional<int32_t> closingBrace(const UnicodeString& text, int32_t open) {
    int depth = 0;
    for (int32_t i = open; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c == u'{') {
            ++depth;
        } else if (c == u'}' && --depth == 0) {
            return i;
        }
    }
    return std::nullopt;
}

// "one {# day} other {# days}" as selector → form; a later selector replaces an earlier one.
std::map<UnicodeString, UnicodeString> parseForms(const UnicodeString& text) {
    std::map<UnicodeString, UnicodeString> forms;
    int32_t i = 0;
    const int32_t end = text.length();
    while (true) {
        while (i < end && u_isUWhiteSpace(text.charAt(i)))
            ++i;
        if (i >= end) break;
        const int32_t selectorStart = i;
        while (i < end && !u_isUWhiteSpace(text.charAt(i)) && text.charAt(i) != u'{')
            ++i;
        const UnicodeString selector = text.tempSubStringBetween(selectorStart, i);
        const int32_t open = text.indexOf(u'{', i);
        if (open < 0) break;
        const auto close = closingBrace(text, open);
        if (!close) break;
        forms[selector] = text.tempSubStringBetween(open + 1, *close);
        i = *close + 1;
    }
    return forms;
}

// A signed decimal integer within 64 bits; anything else counts as 0.
std::int64_t pluralNumber(const TextValues& values, const std::string& name) {
    const auto found = values.find(name);
    if (found == values.end()) return 0;
    std::string_view text = found->second;
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return 0;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return number;
}

// `number` as the language writes it: its digits and its grouping ("1.234" in German). Falls back
// to plain ASCII digits where ICU knows no format.
UnicodeString formattedNumber(std::int64_t number, std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = icu::number::NumberFormatter::withLocale(icu::Locale(std::string(language).c_str()));
    UnicodeString text = formatter.formatInt(number, status).toString(status);
    if (U_FAILURE(status)) return UnicodeString::fromUTF8(std::to_string(number));
    return text;
}

UnicodeString chosenForm(const std::map<UnicodeString, UnicodeString>& forms, std::int64_t number,
                         std::string_view language) {
    const auto exact = forms.find(UnicodeString::fromUTF8("=" + std::to_string(number)));
    if (exact != forms.end()) return exact->second;
    const auto category = forms.find(UnicodeString::fromUTF8(Plural::category(number, language)));
    if (category != forms.end()) return category->second;
    const auto other = forms.find(UnicodeString(u"other"));
    if (other != forms.end()) return other->second;
    return {};
}

// Replaces plural blocks one at a time from the start; a chosen form may hold further blocks,
// which the next search finds. An unclosed block stops the work and stays as written.
std::string fillPluralBlocks(std::string_view utf8, const TextValues& values, std::string_view language) {
    UnicodeString text = unicode(utf8);
    // Each search starts where the last block stood: text before it holds no block any more.
    int32_t from = 0;
    while (const auto block = nextPluralBlock(text, from)) {
        const auto close = closingBrace(text, block->open);
        if (!close) break;

        const std::int64_t number = pluralNumber(values, block->name);
        UnicodeString form =
            chosenForm(parseForms(text.tempSubStringBetween(block->formsStart, *close)), number, language);
        form.findAndReplace(UnicodeString(u"#"), formattedNumber(number, language));
        text.replace(block->open, *close - block->open + 1, form);
        from = block->open;
    }
    std::string result;
    text.toUTF8String(result);
    return result;
}

// Replaces each "{name}" that `values` holds in one pass from the start, so a filled value is
// never read again (a pet named "{time}" keeps its name). A brace without a known name stays.
std::string fillPlaceholders(std::string_view text, const TextValues& values) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto open = text.find('{', at);
        if (open == std::string_view::npos) break;
        out.append(text, at, open - at);
        // The name runs to the next brace of either kind, so no stretch of text is read twice.
        const auto next = text.find_first_of("{}", open + 1);
        if (next != std::string_view::npos && text[next] == '}') {
            const auto found = values.find(std::string(text.substr(open + 1, next - open - 1)));
            if (found != values.end()) {
                out += found->second;
                at = next + 1;
                continue;
            }
        }
        out.push_back('{');
        at = open + 1;
    }
    out.append(text, at);
    return out;
}

} // namespace

std::string Translations::number(std::int64_t value, std::string_view language) {
    std::string text;
    formattedNumber(value, language).toUTF8String(text);
    return text;
}

std::string Translations::decimal(double value, int fractionDigits, std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = icu::number::NumberFormatter::withLocale(icu::Locale(std::string(language).c_str()))
                               .precision(icu::number::Precision::maxFraction(std::clamp(fractionDigits, 0, 15)));
    std::string text;
    formatter.formatDouble(value, status).toString(status).toUTF8String(text);
    if (U_FAILURE(status)) return std::to_string(value);
    return text;
}

bool Translations::countsInPlural(std::string_view text, std::string_view name) {
    std::string opening = "{";
    opening.append(name).append(", plural,");
    return text.find(opening) != std::string_view::npos;
}

std::string Translations::fillCounts(std::string_view text, const TextValues& values, std::string_view language) {
    if (text.find(", plural,") == std::string_view::npos) return std::string(text);
    TextValues counts;
    for (const auto& [name, value] : values) {
        if (countsInPlural(text, name)) counts.emplace(name, value);
    }
    return fill(text, counts, language);
}

std::string Translations::fill(std::string_view original, const TextValues& values, std::string_view language) {
    // Names match in composed form, however the text or the caller spelled them.
    const std::string text = canonicalText(original);
    TextValues canonicalValues;
    const bool composedNames = std::all_of(values.begin(), values.end(),
                                           [](const auto& entry) { return canonicalText(entry.first) == entry.first; });
    if (!composedNames) {
        for (const auto& [name, value] : values)
            canonicalValues.emplace(canonicalText(name), value);
    }
    const TextValues& named = composedNames ? values : canonicalValues;

    // Only texts that can hold a block go through ICU.
    std::string result = text.find(", plural,") == std::string_view::npos ? text
                                                                          : fillPluralBlocks(text, named, language);
    if (result.find('{') == std::string::npos) return result;
    return fillPlaceholders(result, named);
}

} // namespace kobble::content
