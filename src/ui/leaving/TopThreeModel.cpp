/*
 * Moves a short list between the window's fields, the household settings and the helpers. Loading
 * and the card read the settings at each call, so no copy is kept here that could go stale. Saving
 * cleans the typed list once, hands the same result to the settings and the helpers, and then
 * closes the window.
 */
#include "ui/leaving/TopThreeModel.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/settings/TomorrowTop3.hpp"
#include "content/text/Localization.hpp"
#include "ui/kit/Utf8.hpp"

namespace kobble::ui {

TopThreeModel::TopThreeModel(const app::Doors& doors, app::Helpers& helpers, QObject* parent)
    : QObject(parent), household_(doors.household), changes_(doors.changes), windows_(doors.windows),
      helpers_(helpers) {}

QString TopThreeModel::text(const QString& english) const { return qUtf8(content::L(stdUtf8(english))); }

QVariantMap TopThreeModel::card() const {
    const auto& items = household_.settings().tomorrowTop3;
    std::string summary;
    // The separator goes in only once the summary has text, so it never leads the line.
    for (const auto& item : items) summary += (summary.empty() ? "" : " · ") + item;
    return {{"summary", qUtf8(items.empty() ? content::L("Three things for tomorrow, in the morning brief.") : summary)},
            {"button", qUtf8(content::L(items.empty() ? "Write them…" : "Change…"))}};
}

QStringList TopThreeModel::load() const {
    QStringList fields;
    for (const auto& item : household_.settings().tomorrowTop3) {
        // A longer stored list is cut to three here, and a shorter one is padded below, so the
        // window can count on three fields.
        if (fields.size() == 3) break;
        fields.append(qUtf8(item));
    }
    while (fields.size() < 3) fields.append(QString());
    return fields;
}

void TopThreeModel::save(const QStringList& fields) {
    std::vector<std::string> typed;
    for (const auto& field : fields) typed.push_back(stdUtf8(field));
    auto cleaned = app::cleanedTopThree(typed);
    // The settings are stored as a whole, so the change is made on a full copy that carries the
    // other settings along.
    app::AppSettings settings = household_.settings();
    settings.tomorrowTop3 = cleaned;
    changes_.setSettings(std::move(settings));
    // The list is moved away only here, after the settings have taken their own copy.
    helpers_.setTomorrowTop3(std::move(cleaned));
    windows_.close(window);
}

void TopThreeModel::open() { windows_.open(app::windows::Top3{}); }

} // namespace kobble::ui
