#pragma once

#include "app/doors/Doors.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "ui/helpers/HelperWindowsSurroundings.hpp"
#include "ui/helpers/RevisionModel.hpp"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <string>
#include <vector>

namespace kobble::signals {
struct ParcelStatus;
}

namespace kobble::ui {

// The parcels the parcel helper follows (the context property `parcelsEditor`): the list with each
// parcel's latest news, adding a typed tracking number within the limits (10 at once, 15 new a
// month), stopping one and clearing the delivered. Read afresh at every call; each change stores
// the whole list at once.
class ParcelsModel final : public RevisionModel {
    Q_OBJECT

public:
    // Reads and stores through `doors` and takes new ids from `surroundings`, which outlive it.
    ParcelsModel(const app::Doors& doors, HelperWindowsSurroundings& surroundings, QObject* parent = nullptr);

    // {rows: [{id, title, number, status}], hasDelivered, full, left, leftNote, limitNote, online}.
    Q_INVOKABLE QVariantMap page() const;
    // [{value, label}]: "Work it out" (the empty value), then every carrier by name.
    Q_INVOKABLE QVariantList carriers() const;
    // Follows the typed number; empty when it went in, else why not.
    Q_INVOKABLE QString add(const QString& number, const QString& carrier, const QString& who);
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void clearDelivered();

private:
    std::string today() const;
    // The latest lookups of the signal snapshot.
    std::vector<signals::ParcelStatus> lookups() const;
    void store(helpers::HelperPreferences preferences);

    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    const app::OnlineState& online_;
    const app::DesktopSituation& desktop_;
    HelperWindowsSurroundings& surroundings_;
};

} // namespace kobble::ui
