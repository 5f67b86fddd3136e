/*
 * Turns the system locale's ordered list of interface languages into plain strings, keeping Qt's
 * order.
 */
#include "launch/DesktopLanguages.hpp"

#include <QLocale>
#include <QString>

namespace kobble {

std::vector<std::string> desktopLanguages() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages()) languages.push_back(language.toStdString());
    return languages;
}

} // namespace kobble
