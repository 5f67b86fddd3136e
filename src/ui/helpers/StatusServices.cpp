/*
 * Shows the service catalogue twice over: as chips to pick from, and as rows telling how the
 * picked ones are doing. page() combines the catalogue, the followed ids from the preferences and
 * the desktop's signal snapshot, and SourceSettings decides each mood and its words. toggle()
 * stores the changed choice before it signals, so the views' next page() includes it.
 */
#include "ui/helpers/StatusServices.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/helpers/SourceSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/catalogs/helpers/ServiceCatalog.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "core/text/Ascii.hpp"
#include "signals/SignalSnapshot.hpp"
#include "ui/kit/Utf8.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

// Indexed by the number of the mood in page(), so the order and count here must match that
// enumeration; a mood added there needs its id here.
constexpr const char* moodIds[] = {"fine", "slow", "trouble", "unknown"};

// The status helper's options as the sources read them; they keep `prefs` by reference.
app::SourceSettings statusSettings(const app::HouseholdReads& household, const helpers::HelperPreferences& prefs) {
    // Static because the returned settings go on referring to it. For the same reason callers keep
    // `prefs` in a local that outlives the settings.
    static const app::OptionReaders none;
    return {household.helperCatalog(), prefs, none, std::nullopt};
}

} // namespace

StatusServices::StatusServices(const app::Doors& doors, HelperWindowsSurroundings& surroundings, QObject* parent)
    : RevisionModel(parent), household_(doors.household), changes_(doors.changes), clock_(doors.clock),
      desktop_(doors.desktop), surroundings_(surroundings) {}

QVariantMap StatusServices::page() const {
    const auto prefs = household_.preferences();
    const auto& catalog = household_.content().services;
    const auto followed = statusSettings(household_, prefs).followedServices(catalog);
    const auto snapshot = desktop_.snapshot();
    const std::string locale = surroundings_.locale();
    QVariantList chips;
    QVariantList rows;
    // Walking the catalogue rather than the followed ids gives rows its order, and a followed id
    // the catalogue lacks gets no row.
    for (const content::ServiceDefinition& service : catalog.services) {
        const bool on = std::ranges::find(followed, service.id) != followed.end();
        chips.append(QVariantMap{{"id", qUtf8(service.id)}, {"name", qUtf8(service.name)}, {"selected", on}});
        if (!on) continue;
        const app::ServiceNow now = app::SourceSettings::serviceNow(service, snapshot, clock_.now(), clock_.calendar(), locale);
        rows.append(QVariantMap{{"id", qUtf8(service.id)},
                                {"name", qUtf8(service.name)},
                                {"mood", moodIds[static_cast<int>(now.mood)]},
                                {"words", qUtf8(now.words)}});
    }
    // `unreachable` needs an earlier answer to be held: a feed that has never answered gives false
    // here, whatever the reachable flag says.
    return {{"chips", chips}, {"rows", rows}, {"unreachable", !snapshot.serviceStatusReachable && snapshot.serviceStatus.has_value()}};
}

void StatusServices::toggle(const QString& id) {
    const std::string service = stdUtf8(id);
    const auto prefs = household_.preferences();
    const auto& catalog = household_.content().services;
    const app::SourceSettings settings = statusSettings(household_, prefs);
    const auto followed = settings.followedServices(catalog);
    // The new state is the opposite of the stored one, read at this moment and not taken from what
    // the view shows.
    const bool follow = std::ranges::find(followed, service) == followed.end();
    changes_.setPreferences(settings.settingFollowed(catalog, service, follow));
    Q_EMIT stored();
    refresh();
}

void StatusServices::openPage(const QString& id) const {
    const auto& services = household_.content().services.services;
    const auto found = std::ranges::find(services, stdUtf8(id), &content::ServiceDefinition::id);
    // An id that isn't in the catalogue opens nothing.
    if (found == services.end()) return;
    // Lowered before comparing, since the case of a scheme carries no meaning: "HTTPS" must pass
    // like "https".
    const std::string scheme = core::asciiLower(found->page.scheme());
    if (scheme == "https" || scheme == "http") surroundings_.openPage(found->page.text());
}

} // namespace kobble::ui

#include "moc_StatusServices.cpp"
