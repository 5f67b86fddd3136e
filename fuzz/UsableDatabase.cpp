#include "UsableDatabase.hpp"

#include "FuzzCheck.hpp"

#include "brain/household/Household.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/exchange/HouseholdExchange.hpp"

#include <string>

namespace kobble::fuzz {

void requireUsable(persistence::AppDatabase& db) {
    auto household = db.household().load();
    require(household.has_value(), "the household of an accepted database loads");
    // A backup holding only friends or notes has none: the next start makes a new one.
    const bool held = household->has_value();
    brain::Household changed = held ? **household : brain::Household::make(core::Uuid::random(), core::Date{1700000000});
    // A change, so the save writes rows rather than finding nothing to do.
    changed.collection.insert("owl.dusk");
    require(db.household().save(changed, brain::Rep::fair).has_value(), "the household of an accepted database saves");

    require(db.values().get("settings").has_value(), "key-value records read");
    require(db.helpers().settings().has_value(), "helper settings read");
    require(db.helpers().history(1000).has_value(), "helper history reads");
    require(db.friends().all().has_value(), "friends read");
    require(db.notes().all().has_value(), "notes read");
    require(db.reminders().pending().has_value(), "reminders read");
    require(db.episodes().newest(1000).has_value(), "episodes read");

    auto exported = db.exchange().exportJSON();
    require(exported.has_value(), "an accepted database exports");
    // An export imports only with a household and its pets.
    if (held) require(persistence::HouseholdExchange::validateExport(*exported).has_value(), "its export imports again");
}

} // namespace kobble::fuzz
