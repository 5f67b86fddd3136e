#include "ui/helpers/StatusServices.hpp"

#include "app/helpers/SourceSettings.hpp"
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

constexpr const char* moodIds[] = {"fine", "slow", "trouble", "unknown"};

// The status helper's options as the sources read them; they keep `prefs` by reference.
app::SourceSettings statusSettings(const StatusServices::Port& port, const helpers::HelperPreferences& prefs) {
    static const app::OptionReaders none;
    return {port.catalog(), prefs, none, std::nullopt};
}

} // namespace

QVariantMap StatusServices::page() const {
    const auto prefs = port_.preferences();
    const auto followed = statusSettings(port_, prefs).followedServices(port_.services());
    const auto snapshot = port_.snapshot();
    QVariantList chips;
    QVariantList rows;
    for (const content::ServiceDefinition& service : port_.services().services) {
        const bool on = std::ranges::find(followed, service.id) != followed.end();
        chips.append(QVariantMap{{"id", qUtf8(service.id)}, {"name", qUtf8(service.name)}, {"selected", on}});
        if (!on) continue;
        const app::ServiceNow now = app::SourceSettings::serviceNow(service, snapshot, port_.now(), port_.calendar(), port_.locale);
        rows.append(QVariantMap{{"id", qUtf8(service.id)},
                                {"name", qUtf8(service.name)},
                                {"mood", moodIds[static_cast<int>(now.mood)]},
                                {"words", qUtf8(now.words)}});
    }
    return {{"chips", chips}, {"rows", rows}, {"unreachable", !snapshot.serviceStatusReachable && snapshot.serviceStatus.has_value()}};
}

void StatusServices::toggle(const QString& id) {
    const std::string service = stdUtf8(id);
    const auto prefs = port_.preferences();
    const app::SourceSettings settings = statusSettings(port_, prefs);
    const auto followed = settings.followedServices(port_.services());
    const bool follow = std::ranges::find(followed, service) == followed.end();
    port_.setPreferences(settings.settingFollowed(port_.services(), service, follow));
    Q_EMIT stored();
    refresh();
}

void StatusServices::openPage(const QString& id) const {
    const auto& services = port_.services().services;
    const auto found = std::ranges::find(services, stdUtf8(id), &content::ServiceDefinition::id);
    if (found == services.end()) return;
    const std::string scheme = core::asciiLower(found->page.scheme());
    if (scheme == "https" || scheme == "http") port_.openPage(found->page.text());
}

} // namespace kobble::ui

#include "moc_StatusServices.cpp"
