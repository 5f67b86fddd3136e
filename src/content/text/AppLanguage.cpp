/*
 * Turns the two stored language choices into the process-wide settings that Localizer holds,
 * setting both on every call.
 */
#include "content/text/AppLanguage.hpp"

#include "content/text/Localizer.hpp"

#include <algorithm>
#include <string>

namespace kobble::content {

void loadTranslations(const std::filesystem::path& contentDirectory, std::string_view appLanguage,
                      std::optional<std::string_view> petLanguage) {
    std::string language = appLanguage.empty() ? std::string("en") : std::string(appLanguage);
    // A locale name such as "pt_BR" is loaded as "pt-BR".
    std::ranges::replace(language, '_', '-');
    Localizer::setCurrent(Translations::load(contentDirectory, language));

    // An empty stored choice means the user chose none.
    if (petLanguage && !petLanguage->empty()) {
        Localizer::setZidaOverride(Translations::load(contentDirectory, *petLanguage));
    } else {
        // Set even without a choice, so an override from an earlier call does not stay in force.
        Localizer::setZidaOverride(std::nullopt);
    }
}

} // namespace kobble::content
