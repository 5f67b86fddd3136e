#pragma once

#include "app/doors/Doors.hpp"
#include "ui/helpers/HelperWindowsSurroundings.hpp"
#include "ui/helpers/RevisionModel.hpp"

#include <QString>
#include <QVariantMap>

#include <vector>

namespace kobble::helpers {
struct FollowedTeam;
}

namespace kobble::ui {

// The teams the scores helper follows, picked league by league (the context property
// `scoresTeams`): a league's teams as the scores service lists them, loaded on first sight, each
// followed or not. Read afresh at every call; a pick is stored at once.
class ScoresTeams final : public RevisionModel {
    Q_OBJECT

public:
    // Reads and stores the followed teams through `doors` and the leagues' teams through `surroundings`,
    // which outlive it.
    ScoresTeams(const app::Doors& doors, HelperWindowsSurroundings& surroundings, QObject* parent = nullptr)
        : RevisionModel(parent), household_(doors.household), changes_(doors.changes), surroundings_(surroundings) {}


    // {leagues: [{value, label}], teams: [{id, name, followed}], loading, problem}; the league's
    // teams are asked for when none are held.
    Q_INVOKABLE QVariantMap page(const QString& league);
    // The league the picker opens on: one the service lists.
    Q_INVOKABLE QString firstLeague() const;
    // Follows the league's team, or stops following it.
    Q_INVOKABLE void toggle(const QString& league, const QString& team);

private:
    std::vector<helpers::FollowedTeam> followedTeams() const;
    void saveFollowed(const std::vector<helpers::FollowedTeam>& teams);

    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    HelperWindowsSurroundings& surroundings_;
};

} // namespace kobble::ui
