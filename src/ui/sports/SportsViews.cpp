/*
 * Puts the sports app into a window router and keeps its model up to date. The constructor builds
 * the model and then the watch, registers the model, the crest pictures and the view, and last
 * attaches the watch to its sources, whose notices each become a queued refresh. joinedNames()
 * stands apart and needs none of this.
 */
#include "ui/sports/SportsViews.hpp"

#include "app/doors/Doors.hpp"
#include "app/model/AppModel.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/sports/CrestPictures.hpp"

#include <QUrl>

#include <memory>
#include <unicode/listformatter.h>
#include <unicode/locid.h>

namespace kobble::ui {

// When ICU can't make the formatter or fails while formatting, the names are joined with commas
// instead, so Bo and Pip give "Bo, Pip". No names give an empty text.
std::string joinedNames(const std::vector<std::string>& names, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::ListFormatter> format(icu::ListFormatter::createInstance(icu::Locale(locale.c_str()), status));
    std::vector<icu::UnicodeString> items;
    for (const std::string& name : names) items.push_back(icu::UnicodeString::fromUTF8(name));
    icu::UnicodeString joined;
    if (U_SUCCESS(status) && format) format->format(items.data(), static_cast<int32_t>(items.size()), joined, status);
    if (U_FAILURE(status) || !format) {
        std::string plain;
        for (const std::string& name : names) plain += (plain.empty() ? "" : ", ") + name;
        return plain;
    }
    std::string utf8;
    return joined.toUTF8String(utf8);
}

void SportsViews::registerWith(WindowRouter& router, SportsModel& sports) {
    router.provide(QStringLiteral("sports"), &sports);
    router.provideImages(QLatin1String(CrestPictures::id), [] { return new CrestPictures; });
    router.registerView("SportsApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/SportsApp.qml")));
}

SportsViews::SportsViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                         app::HouseholdSport& scores, HelperWindowsSurroundings& helpers)
    : sports_(household, model.doors().online, scores.scores, scores.teams, helpers, SportsClock::local()),
      // Queued: a load may answer inside the read that started it.
      watch_(router.inSight().watch([this] {
          // The model is the context object, so Qt drops a refresh that is still queued when the
          // model is destroyed.
          QMetaObject::invokeMethod(&sports_, [this] { sports_.refresh(); }, Qt::QueuedConnection);
      })) {
    registerWith(router, sports_);
    model.watchEngine(watch_);
    model.watchSettings(watch_);
    scores.teams.watch(watch_);
}

} // namespace kobble::ui
