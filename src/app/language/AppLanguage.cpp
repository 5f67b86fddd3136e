/*
 * Settles the display language once, in the constructor, by trying the stored choice and then the
 * desktop's languages against the offered ones. The choices themselves are read from the file at
 * each call, so a new one shows in `chosen` at once while the display language stays as it was.
 * The pets' language is checked against that fixed display language before translations are
 * loaded.
 */
#include "app/language/AppLanguage.hpp"

#include "app/language/LanguageOption.hpp"
#include "content/text/AppLanguage.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

// "pt_BR.UTF-8@euro" as "pt-BR".
std::string localeTag(std::string_view locale) {
    // With neither mark present find_first_of gives npos, and the whole name is kept.
    std::string text(locale.substr(0, locale.find_first_of(".@")));
    std::ranges::replace(text, '_', '-');
    return text;
}

std::string_view primaryLanguage(std::string_view tag) { return tag.substr(0, tag.find('-')); }

bool pickable(const LanguageOption& option) { return option.status != LanguageOption::Status::soon; }

} // namespace

std::optional<std::string> AppLanguage::offeredFor(std::string_view locale) {
    const std::string wanted = localeTag(locale);
    // An exact match goes first, so a regional code wins over a mere relative. "zh_CN" becomes
    // "zh-CN", matches nothing exactly, and reaches "zh-Hans" in the loop through the shared "zh".
    if (const auto exact = languageOption(wanted); exact && pickable(*exact)) return std::string(exact->code);
    for (const auto& option : languageOptions()) {
        if (pickable(option) && primaryLanguage(option.code) == primaryLanguage(wanted)) return std::string(option.code);
    }
    return std::nullopt;
}

AppLanguage::AppLanguage(std::filesystem::path choicesFile, std::vector<std::string> desktopLanguages)
    : file_(std::move(choicesFile)) {
    // The choice goes through the same test as the desktop's languages, so one that can't be
    // picked falls through to the next.
    if (const auto choice = chosen()) desktopLanguages.insert(desktopLanguages.begin(), *choice);
    for (const auto& locale : desktopLanguages) {
        if (auto code = offeredFor(locale)) {
            display_ = std::move(*code);
            return;
        }
    }
    display_ = "en";
}

std::string AppLanguage::clockLocale(std::string_view desktopLocale) const {
    const std::string desktop = localeTag(desktopLocale);
    const bool regional = display_.find('-') != std::string::npos;
    // Display "en" on an "en_GB.UTF-8" desktop gives "en-GB". A display language with its own
    // region, such as "pt-BR", keeps it even on a "pt_PT" desktop.
    return !regional && primaryLanguage(desktop) == primaryLanguage(display_) ? desktop : display_;
}

std::optional<std::string> AppLanguage::chosen() const {
    auto choice = LanguageChoices::read(file_).appLanguage;
    if (choice && choice->empty()) return std::nullopt;
    return choice;
}

std::expected<void, std::string> AppLanguage::store(const LanguageChoices& choices) const {
    return choices.write(file_);
}

std::expected<void, std::string> AppLanguage::choose(std::optional<std::string> code) {
    // Read first, so that storing one choice keeps the other.
    auto choices = LanguageChoices::read(file_);
    choices.appLanguage = std::move(code);
    return store(choices);
}

std::optional<std::string> AppLanguage::petChosen() const {
    const auto pets = LanguageChoices::read(file_).petLanguage;
    // Being listed is enough here: the pets may speak a language whose status is still `soon`.
    if (!pets || !languageOption(*pets) || *pets == display_) return std::nullopt;
    return pets;
}

std::expected<void, std::string> AppLanguage::chooseZida(std::optional<std::string> code) {
    auto choices = LanguageChoices::read(file_);
    choices.petLanguage = std::move(code);
    return store(choices);
}

void AppLanguage::loadTranslations(const std::filesystem::path& contentDirectory) const {
    const auto pets = petChosen();
    content::loadTranslations(contentDirectory, display_,
                              pets ? std::optional<std::string_view>(*pets) : std::nullopt);
}

} // namespace kobble::app
