#include "UsableDatabase.hpp"

#include "FuzzCheck.hpp"

#include "brain/household/Household.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <string>

namespace kobble::fuzz {

void requireUsable(persistence::AppDatabase& db) {
    using persistence::AppDatabase;
    auto household = db.loadHousehold();
    require(household.has_value(), "the household of an accepted database loads");
    // A backup holding only friends or notes has none: the next start makes a new one.
    const bool held = household->has_value();
    brain::Household changed = held ? **household : brain::Household::make(core::Uuid::random(), core::Date{1700000000});
    // A change, so the save writes rows rather than finding nothing to do.
    changed.collection.insert("owl.dusk");
    require(db.saveHousehold(changed, brain::Rep::fair).has_value(), "the household of an accepted database saves");

    require(db.value("settings").has_value(), "key-value records read");
    require(db.helperSettings().has_value(), "helper settings read");
    require(db.history(1000).has_value(), "helper history reads");
    require(db.friends().has_value(), "friends read");
    require(db.notes().has_value(), "notes read");
    require(db.pendingReminders().has_value(), "reminders read");
    require(db.episodes(1000).has_value(), "episodes read");

    auto exported = db.exportJSON();
    require(exported.has_value(), "an accepted database exports");
    // An export imports only with a household and its pets.
    if (held) require(AppDatabase::validateExport(*exported).has_value(), "its export imports again");
}

} // namespace kobble::fuzz
