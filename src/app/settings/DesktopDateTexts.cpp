/*
 * Pairs the caller's calendar with the default QLocale's name, read on each call.
 */
#include "app/settings/DesktopDateTexts.hpp"

#include <QLocale>

namespace kobble::app {

helpers::DateTexts desktopDateTexts(const core::Calendar& calendar) {
    return {.calendar = calendar, .locale = QLocale().name().toStdString()};
}

} // namespace kobble::app
