#pragma once

#include "app/doors/Doors.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>


namespace kobble::app {
class Helpers;
}

namespace kobble::ui {

// Tomorrow's top three (the context property `topThree`): three fields loaded from the settings
// each time the window shows, saved cleaned into the settings and the helpers' state. The fields
// themselves are the window's.
class TopThreeModel final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* window = "top3";

    // Reads and stores the settings and opens and closes its window through the model's doors;
    // tells `helpers` of each saved list.
    TopThreeModel(const app::Doors& doors, app::Helpers& helpers, QObject* parent = nullptr);

    Q_INVOKABLE QString text(const QString& english) const;
    // The three fields: the stored list's first three, the rest empty.
    Q_INVOKABLE QStringList load() const;
    // Stores the cleaned list in both places and closes the window; all empty clears the list.
    Q_INVOKABLE void save(const QStringList& fields);
    // The reminders app's card for them: {summary, button}; its button opens the window.
    Q_INVOKABLE QVariantMap card() const;
    Q_INVOKABLE void open();

private:
    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    app::WindowDoor& windows_;
    app::Helpers& helpers_;
};

} // namespace kobble::ui
