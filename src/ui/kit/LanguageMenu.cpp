#include "ui/kit/LanguageMenu.hpp"

#include "app/language/LanguageOption.hpp"
#include "content/text/Localization.hpp"
#include "ui/kit/Utf8.hpp"

#include <QVariantMap>

#include <algorithm>

namespace kobble::ui {

namespace {

const app::LanguageOption* offeredLanguage(std::string_view code) {
    const auto options = app::languageOptions();
    const auto found = std::ranges::find(options, code, &app::LanguageOption::code);
    return found == options.end() ? nullptr : &*found;
}

} // namespace

LanguageMenu::LanguageMenu(LanguageChoice& choice) : choice_(choice), current_(choice.current()) {
    std::ranges::replace(current_, '_', '-');
}

QString LanguageMenu::title() const {
    const auto* option = offeredLanguage(current_);
    return qUtf8(option ? option->nativeName : std::string_view(current_));
}

QVariantList LanguageMenu::items() const {
    QVariantList items{QVariantMap{{"value", QString()}, {"label", qUtf8(content::L("System default"))}, {"enabled", true}},
                       QVariantMap{{"divider", true}}};
    for (const app::LanguageOption& option : app::languageOptions()) {
        items.append(QVariantMap{{"value", qUtf8(option.code)},
                                 {"label", qUtf8(app::languageLabel(option))},
                                 {"enabled", option.status != app::LanguageOption::Status::soon}});
    }
    return items;
}

bool LanguageMenu::choose(const QString& code) {
    if (code.isEmpty()) {
        choice_.store(std::nullopt);
        choice_.relaunch();
        return true;
    }
    const std::string chosen = code.toStdString();
    const auto* option = offeredLanguage(chosen);
    if (option == nullptr || option->status == app::LanguageOption::Status::soon || chosen == current_) return false;
    choice_.store(chosen);
    choice_.relaunch();
    return true;
}

} // namespace kobble::ui
