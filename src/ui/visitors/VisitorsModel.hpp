#pragma once

#include "episodes/calendar/EventCalendar.hpp"
#include "episodes/engine/EngineInput.hpp"
#include "render/look/PetLook.hpp"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>

namespace kobble::brain {
class Brain;
}
namespace kobble::content {
struct ContentBundle;
}

namespace kobble::ui {

// The visitors window's view model (the context property `visitors`): today's stray at the door
// and the household's event with its rehearsals, show night and finale vote, read afresh from the
// model's household on every copy (bindings name `revision`). Every change goes to the engine;
// the window shows it once the household comes back. Ids are UUID text.
class VisitorsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // How the window writes dates in the user's locale; tests pass fixed ones.
    struct Dates {
        std::function<std::string(core::Date)> monthDay = [](core::Date) { return std::string(); };     // "Mar 28"
        std::function<std::string(core::Date)> day = [](core::Date) { return std::string(); };          // "4"
        std::function<std::string(core::Date)> weekdayDay = [](core::Date) { return std::string(); };   // "Thu 2"
        std::function<std::string(core::Date)> weekday = [](core::Date) { return std::string(); };      // "Thursday"
        std::function<std::string(core::Date)> weekdayMonthDay = [](core::Date) { return std::string(); }; // "Thursday, April 2"
    };
    struct Port {
        // The model's copy of the brain; null before there is a household.
        std::function<const brain::Brain*()> brain = [] { return static_cast<const brain::Brain*>(nullptr); };
        std::function<const content::ContentBundle&()> content;
        // The event running now, else the next one after the model's clock.
        std::function<std::optional<episodes::EventCalendar::ActiveEvent>()> runningEvent = [] {
            return std::optional<episodes::EventCalendar::ActiveEvent>();
        };
        std::function<std::optional<episodes::EventCalendar::ActiveEvent>()> nextEvent = [] {
            return std::optional<episodes::EventCalendar::ActiveEvent>();
        };
        std::function<core::Date()> now = [] { return core::Date{}; };
        std::function<core::Calendar()> calendar = [] { return core::Calendar::current(); };
        std::function<std::string()> language = [] { return std::string("en"); };
        std::function<void(const episodes::EngineInput&)> act = [](const episodes::EngineInput&) {};
        std::function<void()> sendStrayAway = [] {};
        // The engine's event calendar (its everyday items and rewards); null before there is one.
        std::function<const episodes::EventCalendar*()> eventCalendar = [] { return static_cast<const episodes::EventCalendar*>(nullptr); };
        // The fur of a coat of the frog kind, "#RRGGBB".
        std::function<std::string(std::string_view)> frogFur = [](std::string_view) { return std::string(); };
        // Whether our icon set draws a symbol of that name.
        std::function<bool(std::string_view)> hasIcon = [](std::string_view) { return false; };
        Dates dates;
    };

    explicit VisitorsModel(Port port, QObject* parent = nullptr) : QObject(parent), port_(std::move(port)) {}

    int revision() const { return revision_; }
    void refresh();

    Q_INVOKABLE QString text(const QString& english) const;
    // {atDoor: false} or {atDoor, id, name, status, arrived, line, hint, timeLeft, feeds, asked, canFeed, feedLabel}.
    Q_INVOKABLE QVariantMap stray() const;
    // {title, range ("" without an event), event: false} or with {event, running, heading, body,
    //  showChip, reminded, remindLabel, line, performers: [pet id], finale: {choice, footer,
    //  finalists: [{id, name, picked, enabled}]} or absent}.
    Q_INVOKABLE QVariantMap event() const;

    // {title, streak, catchUp, note, todayLine, days: [{index, header, label, symbol, frog (fur
    //  without "#", "" unless rare), rare, finale, mystery, today, claimed, claimable}],
    //  extras: [{label, item, index (-1 for lost and found)}], extrasOpen}.
    Q_INVOKABLE QVariantMap checkIn() const;

    Q_INVOKABLE void feed();
    Q_INVOKABLE void acceptStray();
    Q_INVOKABLE void shoo();
    Q_INVOKABLE void remindShowNight(bool on);
    Q_INVOKABLE void pickFinale(const QString& pet);
    Q_INVOKABLE void claimCheckIn();
    // A missed event day's item (with its day index) or a lost-and-found item (index -1).
    Q_INVOKABLE void claimExtra(const QString& item, int eventIndex);

Q_SIGNALS:
    void changed();

private:
    Port port_;
    int revision_ = 0;
};

} // namespace kobble::ui
