#pragma once

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::ui {

// The compact globe menu of the interface language: it stores the choice and starts Kobble again
// at once. Shared by the onboarding and the settings window; `current` is the language this
// process shows.
class LanguageMenu {
public:
    struct Port {
        std::string current = "en";
        std::function<void(std::optional<std::string>)> store = [](std::optional<std::string>) {};
        std::function<void()> relaunch = [] {};
    };

    explicit LanguageMenu(Port port);

    // The menu's title: the native name of the language in use, else its code.
    QString title() const;
    // "System default", a divider ({divider: true}) and every offered language: {value, label,
    // enabled}; a language still to come is shown but not enabled.
    QVariantList items() const;
    // "" follows the desktop again and always starts over; the language in use and one still to
    // come do nothing. Whether Kobble starts again.
    bool choose(const QString& code);

private:
    Port port_;
};

} // namespace kobble::ui
