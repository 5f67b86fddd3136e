/*
 * Holds the table of offered languages and makes the labels for the two lists that show them. The
 * lists differ in how they treat an unfinished language, so each has its own label function over
 * the same table.
 */
#include "app/language/LanguageOption.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

using Status = LanguageOption::Status;

// The order counts twice: it is the order shown, and a search by primary language takes the first
// match. The views point at literals, so copies of an option stay valid for the whole run.
constexpr LanguageOption offeredLanguages[] = {
    {"en", "English", Status::ready},
    {"es", "Español", Status::ready},
    {"fr", "Français", Status::ready},
    {"de", "Deutsch", Status::ready},
    {"it", "Italiano", Status::ready},
    {"pt-BR", "Português (Brasil)", Status::ready},
    {"ru", "Русский", Status::ready},
    {"ja", "日本語", Status::ready},
    {"ko", "한국어", Status::ready},
    {"zh-Hans", "简体中文", Status::ready},
    {"ar", "العربية", Status::ready},
    {"hi", "हिन्दी", Status::ready},
    {"ak", "Akan (Twi)", Status::soon},
    {"pcm", "Pidgin (Naija · Ghana)", Status::beta},
};

// Only the note is translated; the language keeps its own name.
std::string withNote(const LanguageOption& option, std::string_view note) {
    return std::string(option.nativeName) + " · " + content::L(note);
}

} // namespace

std::span<const LanguageOption> languageOptions() { return offeredLanguages; }

std::optional<LanguageOption> languageOption(std::string_view code) {
    // Codes are compared exactly, case included. Locale names have to be normalised before they
    // come here.
    const auto found = std::ranges::find(offeredLanguages, code, &LanguageOption::code);
    if (found == std::end(offeredLanguages)) return std::nullopt;
    return *found;
}

std::string languageLabel(const LanguageOption& option) {
    switch (option.status) {
    case Status::ready: return std::string(option.nativeName);
    case Status::beta: return withNote(option, "Beta");
    case Status::soon: return withNote(option, "Coming soon");
    }
    return std::string(option.nativeName);
}

std::string petLanguageLabel(const LanguageOption& option) {
    if (option.status == Status::ready) return std::string(option.nativeName);
    // `soon` and `beta` read alike here: Akan is "Akan (Twi) · Beta" in this list and "Akan (Twi)
    // · Coming soon" in the other, before the note is translated.
    return withNote(option, "Beta");
}

} // namespace kobble::app
