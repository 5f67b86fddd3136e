/*
 * Loads one language's table from a JSON file in the l10n folder and looks texts up in it by their
 * English key. Loading has no error result: a malformed code, or no file that reads, ends in the
 * built-in English set, whose empty table makes a lookup give back its own key. Formatting starts
 * from that lookup, drops the context of an untranslated key and passes the text on to be filled
 * by the table's own language.
 */
#include "content/text/Translations.hpp"

#include "core/codec/Json.hpp"
#ifdef KOBBLE_DEBUG_SCENES
#include "content/text/debug/MissingTexts.hpp"
#endif

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kobble::content {
namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// A language code as BCP 47 writes it ("pt", "pt-BR", "zh-Hant-TW", "es-419"). The code comes from
// stored settings and becomes part of a file path, so nothing else may pass.
bool isLanguageCode(std::string_view code) {
    // Subtags run from dash to dash, one to eight characters each, and digits count only after the
    // first: "es-419" passes, "419" does not. A trailing dash as in "pt-" leaves an empty subtag
    // and fails, as do dots and slashes, so no code can climb out of the folder.
    bool first = true;
    while (true) {
        const auto dash = code.find('-');
        const std::string_view subtag = code.substr(0, dash);
        if (subtag.empty() || subtag.size() > 8) return false;
        for (const char c : subtag) {
            if (!isAsciiLetter(c) && (first || !isAsciiDigit(c))) return false;
        }
        if (dash == std::string_view::npos) return true;
        code.remove_prefix(dash + 1);
        first = false;
    }
}

// All or nothing: one value of the wrong type drops the whole file, so the caller moves on to its
// next candidate instead of using half a table.
std::optional<Translations> readFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    const auto parsed = core::parseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const core::Json& json = *parsed;

    const auto language = json.find("language");
    const auto strings = json.find("strings");
    if (language == json.end() || !language->is_string()) return std::nullopt;
    if (strings == json.end() || !strings->is_object()) return std::nullopt;

    Translations result;
    // Taken from the file, not from its name: when "pt-BR" falls back to pt.json, plurals and
    // numbers follow the language that file states.
    result.language = language->get<std::string>();
    for (const auto& [key, value] : strings->items()) {
        if (!value.is_string()) return std::nullopt;
        result.strings.emplace(key, value.get<std::string>());
    }
    // The list may be absent or null, which leaves it empty; any other value must be an array of
    // strings.
    if (const auto banned = json.find("banned"); banned != json.end() && !banned->is_null()) {
        if (!banned->is_array()) return std::nullopt;
        for (const auto& word : *banned) {
            if (!word.is_string()) return std::nullopt;
            result.banned.push_back(word.get<std::string>());
        }
    }
    return result;
}

} // namespace

const Translations& Translations::english() {
    static const Translations instance;
    return instance;
}

Translations Translations::load(const std::filesystem::path& contentDirectory, std::string_view language) {
    if (!isLanguageCode(language)) return english();
    // A regional code reads its own file first, then its base language's.
    for (const std::string_view candidate : {language, language.substr(0, language.find('-'))}) {
        // English has no file to read here, so "en-GB" tries its own file and then ends in the
        // built-in set. Middle subtags are not tried: "zh-Hant-TW" goes straight to "zh".
        if (candidate == "en") continue;
        const auto file = contentDirectory / "l10n" / (std::string(candidate) + ".json");
        if (auto translations = readFile(file)) return std::move(*translations);
    }
    return english();
}

std::string_view Translations::englishOf(std::string_view key) {
    const auto bar = key.find('|');
    // Only the first bar counts, and the part before it must be small letters and spaces:
    // "place|Home" gives "Home", while "Tom|Home" stays whole, as does a text that starts with a
    // bar.
    if (bar == 0 || bar == std::string_view::npos) return key;
    const bool context =
        std::ranges::all_of(key.substr(0, bar), [](char c) { return (c >= 'a' && c <= 'z') || c == ' '; });
    return context ? key.substr(bar + 1) : key;
}

std::string Translations::operator()(std::string_view key) const {
    const auto found = strings.find(std::string(key));
    if (found != strings.end()) return found->second;
#ifdef KOBBLE_DEBUG_SCENES
    // English is left out because its keys are their own texts and would all count as missing.
    if (language != "en" && !key.empty()) MissingTexts::note(language, key);
#endif
    return std::string(key);
}

std::string Translations::format(std::string_view key, const TextValues& values) const {
    std::string text = (*this)(key);
    // Untranslated, a key with a context shows its English.
    if (text == key) text = englishOf(key);
    return fill(text, values, language);
}

std::string Translations::englishName() const {
    // Answered before ICU is asked, so this wording wins over any name ICU has.
    if (language == "pcm") return "West African Pidgin (as spoken in Nigeria and Ghana)";
    UErrorCode status = U_ZERO_ERROR;
    const auto locale = icu::Locale::forLanguageTag(language, status);
    if (U_FAILURE(status) || locale.isBogus()) return language;
    icu::UnicodeString name;
    // Names the language alone, without region or script: "pt-BR" gives "Portuguese".
    locale.getDisplayLanguage(icu::Locale::getEnglish(), name);
    std::string result;
    name.toUTF8String(result);
    // ICU answers with the bare language subtag when it knows no name.
    if (result.empty() || result == locale.getLanguage()) return language;
    return result;
}

bool Translations::matchesInsideWords() const {
    // Compares the first subtag only, so "zh-Hant-TW" counts as "zh".
    const std::string_view base = std::string_view(language).substr(0, language.find('-'));
    return base == "ja" || base == "zh" || base == "ko";
}

} // namespace kobble::content
