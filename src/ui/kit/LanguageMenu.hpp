#pragma once

#include "ui/kit/LanguageChoice.hpp"

#include <QString>
#include <QVariantList>

#include <string>

namespace kobble::ui {

// The compact globe menu of the interface language: it stores the choice and starts Kobble again
// at once, through `choice`, which outlives the menu.
class LanguageMenu {
public:
    explicit LanguageMenu(LanguageChoice& choice);

    // The menu's title: the native name of the language in use, else its code.
    QString title() const;
    // "System default", a divider ({divider: true}) and every offered language: {value, label,
    // enabled}; a language still to come is shown but not enabled.
    QVariantList items() const;
    // "" follows the desktop again and always starts over; the language in use and one still to
    // come do nothing. Whether Kobble starts again.
    bool choose(const QString& code);

private:
    LanguageChoice& choice_;
    // The language in use, as the menu's options name it ("pt-BR").
    std::string current_;
};

} // namespace kobble::ui
