#pragma once

#include "helpers/prefs/HelperPreferences.hpp"
#include "ui/helpers/RevisionModel.hpp"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>

namespace kobble::core {
class Calendar;
class Uuid;
struct Date;
} // namespace kobble::core

namespace kobble::ui {

// The flights the flight helper follows (the context property `flightTrips`): each a flight
// number on a day, for the user or for someone named. Read afresh at every call; each change
// stores the whole list at once.
class FlightTrips final : public RevisionModel {
    Q_OBJECT

public:
    struct Port {
        std::function<helpers::HelperPreferences()> preferences;
        // Stores the trips' text; the helpers and the sources follow.
        std::function<void(const std::string& trips)> save;
        std::function<core::Date()> now;
        std::function<core::Calendar()> calendar;
        std::string locale = "en";
        // A day ("2026-12-18") in the locale's full date; none when it reads as no day.
        std::function<std::optional<std::string>(const std::string& day)> fullDate;
        std::function<bool()> online = [] { return true; };
        std::function<core::Uuid()> newId;
    };
    static constexpr std::int64_t whoLimit = 40;

    explicit FlightTrips(Port port, QObject* parent = nullptr) : RevisionModel(parent), port_(std::move(port)) {}


    // {rows: [{id, title, number, day}], online, today, earliest}: days as "yyyy-MM-dd".
    Q_INVOKABLE QVariantMap page() const;
    // Follows the flight on `day`, replacing the same flight on that day; empty when it went in,
    // else why not.
    Q_INVOKABLE QString add(const QString& number, const QString& day, const QString& who);
    Q_INVOKABLE void remove(const QString& id);

private:
    Port port_;
};

} // namespace kobble::ui
