#pragma once

#include "app/language/LanguageChoices.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// In which language the application shows its texts and the pets speak. The application's
// language is fixed when the process starts (a new choice needs a relaunch); the pets' language
// is the user's own choice and may differ from it.
class AppLanguage {
public:
    // `choicesFile` holds the choices; `desktopLanguages` are the desktop's preferred languages,
    // most wanted first, as locale names ("pt_BR.UTF-8", "de-DE", "C").
    AppLanguage(std::filesystem::path choicesFile, std::vector<std::string> desktopLanguages);

    // The application language the user chose, as stored now; none when they follow the desktop.
    std::optional<std::string> chosen() const;
    // Stored for the next start; none follows the desktop again.
    [[nodiscard]] std::expected<void, std::string> choose(std::optional<std::string> code);

    // The pets' language when it is an offered one other than the display language; none when
    // the pets speak the display language.
    std::optional<std::string> petChosen() const;
    [[nodiscard]] std::expected<void, std::string> chooseZida(std::optional<std::string> code);

    // The language this process shows: the first offered language among the choice made at start
    // (else the desktop's languages), or English.
    const std::string& displayLanguage() const { return display_; }
    // The locale times and dates are written in: the display language, in the region of the
    // desktop's locale (a name such as "en_GB.UTF-8") when that speaks the same language, so
    // English on a British desktop keeps its 24-hour clock and its day-month order.
    std::string clockLocale(std::string_view desktopLocale) const;

    // Installs the translations of the display language and, when chosen, of the pets'.
    void loadTranslations(const std::filesystem::path& contentDirectory) const;

    // The offered language a locale name stands for ("zh_CN" is "zh-Hans", "pt_BR.UTF-8" is
    // "pt-BR"); none for a language not offered.
    static std::optional<std::string> offeredFor(std::string_view locale);

private:
    [[nodiscard]] std::expected<void, std::string> store(const LanguageChoices& choices) const;

    std::filesystem::path file_;
    std::string display_;
};

} // namespace kobble::app
