#pragma once

#include "app/doors/Doors.hpp"
#include "ui/helpers/HelperWindowsSurroundings.hpp"
#include "ui/helpers/RevisionModel.hpp"

#include <QString>
#include <QVariantMap>

namespace kobble::ui {

// The services whose status pages the status helper watches (the context property
// `statusServices`): every service of the catalogue to pick, and how each one picked is doing now,
// from the status feed's last answer. Read afresh at each call; a pick is stored at once.
class StatusServices final : public RevisionModel {
    Q_OBJECT

public:
    // Reads and stores through `doors` and opens pages through `surroundings`, which outlive it.
    StatusServices(const app::Doors& doors, HelperWindowsSurroundings& surroundings, QObject* parent = nullptr);

    // {chips: [{id, name, selected}], rows: [{id, name, mood, words}], unreachable}: the rows of
    // the followed services in catalogue order; `unreachable` when the feed failed after an answer.
    Q_INVOKABLE QVariantMap page() const;
    Q_INVOKABLE void toggle(const QString& service);
    // Only a web page opens: an address of another scheme stays shut.
    Q_INVOKABLE void openPage(const QString& service) const;

private:
    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    const app::DesktopSituation& desktop_;
    HelperWindowsSurroundings& surroundings_;
};

} // namespace kobble::ui
