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

LanguageMenu::LanguageMenu(Port port) : port_(std::move(port)) {
    std::ranges::replace(port_.current, '_', '-');
}

QString LanguageMenu::title() const {
    const auto* option = offeredLanguage(port_.current);
    return qUtf8(option ? option->nativeName : std::string_view(port_.current));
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
        port_.store(std::nullopt);
        port_.relaunch();
        return true;
    }
    const std::string chosen = code.toStdString();
    const auto* option = offeredLanguage(chosen);
    if (option == nullptr || option->status == app::LanguageOption::Status::soon || chosen == port_.current) return false;
    port_.store(chosen);
    port_.relaunch();
    return true;
}

} // namespace kobble::ui
