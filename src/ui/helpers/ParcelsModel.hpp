#pragma once

#include "helpers/prefs/HelperPreferences.hpp"
#include "ui/helpers/RevisionModel.hpp"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <string>
#include <vector>

namespace kobble::content {
struct HelperCatalog;
}
namespace kobble::core {
class Calendar;
class Uuid;
struct Date;
} // namespace kobble::core
namespace kobble::helpers {
struct ParcelAllowance;
}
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
    struct Port {
        std::function<const content::HelperCatalog&()> catalog;
        std::function<helpers::HelperPreferences()> preferences;
        // Stores the preferences, hands them to the helper centre; the sources follow.
        std::function<void(helpers::HelperPreferences)> setPreferences;
        // The latest lookups of the signal snapshot.
        std::function<std::vector<signals::ParcelStatus>()> statuses;
        std::function<helpers::ParcelAllowance()> allowance;
        std::function<void(helpers::ParcelAllowance)> setAllowance;
        std::function<core::Date()> now;
        std::function<core::Calendar()> calendar;
        std::function<bool()> online = [] { return true; };
        std::function<core::Uuid()> newId;
    };

    explicit ParcelsModel(Port port, QObject* parent = nullptr);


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
    void store(helpers::HelperPreferences preferences);

    Port port_;
};

} // namespace kobble::ui
