#include "content/l10n/KeyCheck.hpp"

#include "content/text/ContentRules.hpp"
#include "content/text/Plural.hpp"
#include "content/text/TextMeasure.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <map>
#include <regex>
#include <set>

namespace kobble::content {
namespace {

using Names = std::set<std::string, std::less<>>;

// One "{n, plural, ...}" block: its number's name and its forms' selectors.
struct PluralBlock {
    std::string name;
    std::vector<std::string> selectors;
};

// A plural block's forms: each one's selector and the offset of the brace that opens it.
struct Forms {
    std::vector<std::string> selectors;
    std::vector<std::size_t> openings;
};

// The index of the brace that closes the one at `open`, or npos.
std::size_t closingBrace(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

Forms formsOf(std::string_view forms) {
    Forms found;
    std::size_t at = 0;
    while (true) {
        while (at < forms.size() && isSpace(forms[at])) ++at;
        const std::size_t start = at;
        while (at < forms.size() && !isSpace(forms[at]) && forms[at] != '{') ++at;
        const std::size_t open = forms.find('{', at);
        if (open == std::string_view::npos) return found;
        const std::size_t close = closingBrace(forms, open);
        if (close == std::string_view::npos) return found;
        found.selectors.emplace_back(forms.substr(start, at - start));
        found.openings.push_back(open);
        at = close + 1;
    }
}

// The plural blocks of `text`, the outer ones and those inside their forms, and the names of its
// plain placeholders. A form of one bare word ("{fight}") is the form's own braces, no placeholder.
void readText(std::string_view text, std::vector<PluralBlock>& blocks, Names& placeholders) {
    static const std::regex plural(R"(\{(\w+), plural,)");
    static const std::regex placeholder(R"(\{([A-Za-z0-9_.]+)\})");
    const std::string copy(text);
    std::set<std::size_t> formBraces;
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), plural); it != std::sregex_iterator(); ++it) {
        const auto open = static_cast<std::size_t>(it->position(0));
        const std::size_t close = closingBrace(text, open);
        if (close == std::string_view::npos) continue;
        const std::size_t formsStart = open + static_cast<std::size_t>(it->length(0));
        Forms forms = formsOf(text.substr(formsStart, close - formsStart));
        for (const auto opening : forms.openings) formBraces.insert(formsStart + opening);
        blocks.push_back({(*it)[1].str(), std::move(forms.selectors)});
    }
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), placeholder); it != std::sregex_iterator(); ++it) {
        if (formBraces.contains(static_cast<std::size_t>(it->position(0)))) continue;
        placeholders.insert((*it)[1].str());
    }
}

// Every name the text fills, as a placeholder or as a plural block's number.
Names filledNames(std::string_view text) {
    std::vector<PluralBlock> blocks;
    Names names;
    readText(text, blocks, names);
    for (const auto& block : blocks) names.insert(block.name);
    return names;
}

std::string joined(const Names& names) {
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "{" : ", {") + name + "}";
    return out;
}

void checkPlaceholders(std::string_view key, std::string_view translated, std::vector<std::string>& problems) {
    const Names wanted = filledNames(key);
    const Names given = filledNames(translated);
    Names lost;
    Names added;
    for (const auto& name : wanted) {
        if (!given.contains(name)) lost.insert(name);
    }
    for (const auto& name : given) {
        if (!wanted.contains(name)) added.insert(name);
    }
    if (!lost.empty()) problems.push_back("placeholder lost: " + joined(lost));
    if (!added.empty()) problems.push_back("placeholder added: " + joined(added));
}

void checkPlurals(std::string_view translated, std::string_view language, std::vector<std::string>& problems) {
    std::vector<PluralBlock> blocks;
    Names placeholders;
    readText(translated, blocks, placeholders);
    const auto categories = KeyCheck::pluralCategories(language);
    for (const auto& block : blocks) {
        Names selectors;
        for (const auto& selector : block.selectors) {
            if (selector.starts_with('=')) continue;
            selectors.insert(selector);
            if (!categories.contains(selector) && selector != "other") {
                problems.push_back("plural {" + block.name + "}: \"" + selector + "\" is no category of " +
                                   std::string(language));
            }
        }
        for (const auto& category : categories) {
            if (!selectors.contains(category)) {
                problems.push_back("plural {" + block.name + "}: no \"" + category + "\" form");
            }
        }
    }
}

// The translation's longest form, with every placeholder as six characters and every plural block
// filled for a number of each category.
std::int64_t longestForm(std::string_view translated, std::string_view language) {
    std::vector<PluralBlock> blocks;
    Names placeholders;
    readText(translated, blocks, placeholders);
    TextValues values;
    for (const auto& name : placeholders) values[name] = "xxxxxx";
    std::int64_t longest = 0;
    for (std::int64_t number : {0, 1, 2, 3, 11, 100}) {
        for (const auto& block : blocks) values[block.name] = std::to_string(number);
        longest = std::max(longest, graphemeCount(Translations::fill(translated, values, language)));
    }
    return longest;
}

void checkPetLine(std::string_view text, const ListedKey& key, std::string_view translated,
                  const Translations& translations, std::vector<std::string>& problems) {
    // A length rule the English already breaks is the English's to mend (the content validator says so).
    if (key.maxLength && longestForm(text, "en") <= *key.maxLength) {
        const auto length = longestForm(translated, translations.language);
        if (length > *key.maxLength) {
            problems.push_back("too long for a pet: " + std::to_string(length) + " > " + std::to_string(*key.maxLength));
        }
    }
    auto violations = ContentRules::bannedWords(translated, {ContentRules::Category::brand});
    const auto own = ContentRules::bannedWords(translated, translations);
    violations.insert(violations.end(), own.begin(), own.end());
    for (const auto& violation : violations) problems.push_back(violation.description());
}

// The last code point of `text` before any trailing white space, or a negative value.
UChar32 lastCodePoint(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && isSpace(text[end - 1])) --end;
    if (end == 0) return -1;
    UChar32 point = -1;
    auto at = static_cast<int32_t>(end);
    U8_PREV(text.data(), 0, at, point);
    return point;
}

bool isAsciiWordChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether `word` stands as a whole word in `text`.
bool holdsWord(std::string_view text, std::string_view word) {
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || !isAsciiWordChar(text[at - 1]);
        const std::size_t after = at + word.size();
        if (startsWord && (after == text.size() || !isAsciiWordChar(text[after]))) return true;
    }
    return false;
}

// A long text whose English ends a sentence while the translation stops inside a word was cut
// short. A translation may end on an example or a name copied from the English ("例: KQ 101").
void checkEnding(std::string_view text, std::string_view translated, std::vector<std::string>& problems) {
    constexpr std::int64_t longText = 80;
    if (graphemeCount(text) < longText) return;
    const UChar32 english = lastCodePoint(text);
    if (english != '.' && english != '!' && english != '?') return;
    const UChar32 last = lastCodePoint(translated);
    if (last < 0 || !u_isalnum(last)) return;
    std::size_t end = translated.find_last_not_of(" \t\n\r") + 1;
    std::size_t start = end;
    while (start > 0 && isAsciiWordChar(translated[start - 1])) --start;
    if (start < end && holdsWord(text, translated.substr(start, end - start))) return;
    problems.push_back("cut short: the English ends a sentence and the translation stops inside a word");
}

} // namespace

std::set<std::string, std::less<>> KeyCheck::pluralCategories(std::string_view language) {
    // Every rule repeats within a hundred and ten, the hundreds included.
    std::set<std::string, std::less<>> categories;
    for (std::int64_t number = 0; number <= 220; ++number) categories.emplace(Plural::category(number, language));
    return categories;
}

KeyCheck KeyCheck::of(const KeyList& list, const Translations& translations) {
    KeyCheck check;
    for (const auto& [text, key] : list.keys) {
        const auto found = translations.strings.find(text);
        if (found == translations.strings.end()) {
            check.missing.push_back(text);
            continue;
        }
        std::vector<std::string> problems;
        checkPlaceholders(text, found->second, problems);
        checkPlurals(found->second, translations.language, problems);
        if (key.petVoiced) checkPetLine(text, key, found->second, translations, problems);
        else checkEnding(text, found->second, problems);
        for (auto& problem : problems) check.broken.push_back({text, std::move(problem)});
    }
    for (const auto& [text, translated] : translations.strings) {
        if (!list.keys.contains(text)) check.stale.push_back(text);
    }
    return check;
}

} // namespace kobble::content
