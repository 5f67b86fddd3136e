#pragma once

#include "app/doors/Doors.hpp"
#include "ui/helpers/HelperWindowsSurroundings.hpp"
#include "ui/helpers/RevisionModel.hpp"

#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <string>

namespace kobble::ui {

// The flights the flight helper follows (the context property `flightTrips`): each a flight
// number on a day, for the user or for someone named. Read afresh at every call; each change
// stores the whole list at once.
class FlightTrips final : public RevisionModel {
    Q_OBJECT

public:
    static constexpr std::int64_t whoLimit = 40;

    // Reads and stores through `doors` and writes days and takes new ids through `surroundings`, which
    // outlive it.
    FlightTrips(const app::Doors& doors, HelperWindowsSurroundings& surroundings, QObject* parent = nullptr);


    // {rows: [{id, title, number, day}], online, today, earliest}: days as "yyyy-MM-dd".
    Q_INVOKABLE QVariantMap page() const;
    // Follows the flight on `day`, replacing the same flight on that day, and turns the flight
    // helper on when it is off; empty when it went in, else why not.
    Q_INVOKABLE QString add(const QString& number, const QString& day, const QString& who);
    Q_INVOKABLE void remove(const QString& id);

private:
    // Stores the trips' text, with `turnOn` turning the helper on too; the helpers and the
    // sources follow.
    void save(const std::string& trips, bool turnOn);

    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    const app::OnlineState& online_;
    HelperWindowsSurroundings& surroundings_;
};

} // namespace kobble::ui
