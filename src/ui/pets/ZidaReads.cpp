/*
 * Turns a household into the rows, cells and wordings that the pet views show, keeping no state
 * between calls. `awayInfo()` joins a pet with its trip and feeds both the away list and the
 * roster's away cells; the text functions then word its result. Vacation rows and roster cells
 * point at the household's own pets, so they must be dropped before that household changes or is
 * destroyed.
 */
#include "ui/pets/ZidaReads.hpp"

#include "brain/travel/Travel.hpp"

#include "content/text/Localization.hpp"
#include "ui/kit/LocaleClock.hpp"

#include <QDateTime>

#include <algorithm>

namespace kobble::ui::zida {

std::vector<AwayInfo> awayZida(const brain::Household& household) {
    std::vector<AwayInfo> away;
    for (const brain::Pet& pet : household.zida) {
        if (auto info = awayInfo(household, pet.id)) away.push_back(std::move(*info));
    }
    return away;
}

// Gives nothing for an unknown id, a pet whose status is not Visiting, a household without trips,
// or a pet no trip names. If several trips name the pet, the first one counts.
std::optional<AwayInfo> awayInfo(const brain::Household& household, const core::Uuid& petId) {
    const brain::Pet* pet = household.pet(petId);
    if (pet == nullptr || !pet->status.is<brain::PetStatus::Visiting>() || !household.trips) return std::nullopt;
    const auto trip = std::ranges::find(*household.trips, petId, &brain::AwayTrip::pet);
    if (trip == household.trips->end()) return std::nullopt;
    const auto spot = brain::travel::spot(*trip);
    // An empty `friendID` is what marks the trip as a vacation, and every text function picks its
    // wording by that flag.
    return AwayInfo{pet->id,      pet->name,      trip->friendName, trip->since,
                    trip->until,  trip->friendID.empty(), spot ? std::optional<std::string>(spot->id) : std::nullopt};
}

// The swap list is completed first because each row takes its own copy of it. Pets home or out are
// the candidates, so a row's own pet is never among them; with no candidates the row still
// appears, with empty swaps.
std::vector<VacationRow> vacationZida(const brain::Household& household) {
    std::vector<const brain::Pet*> swaps;
    for (const brain::Pet& pet : household.zida)
        if (pet.status.is<brain::PetStatus::Home>() || pet.status.is<brain::PetStatus::Out>()) swaps.push_back(&pet);
    std::vector<VacationRow> rows;
    for (const brain::Pet& pet : household.zida)
        if (pet.status.is<brain::PetStatus::Vacation>()) rows.push_back({&pet, swaps});
    return rows;
}

std::string atShort(const AwayInfo& away) {
    return away.vacation ? content::L("at {place}", {{"place", away.place}})
                         : content::L("at {place}'s", {{"place", away.place}});
}

std::string isAt(const AwayInfo& away) {
    return away.vacation ? content::L("{name} is on vacation at {place}", {{"name", away.name}, {"place", away.place}})
                         : content::L("{name} is at {place}'s", {{"name", away.name}, {"place", away.place}});
}

std::string profileLine(const AwayInfo& away) {
    const std::string time = shortTime(away.until);
    return away.vacation ? content::L("On vacation at {place}, back at {time}", {{"place", away.place}, {"time", time}})
                         : content::L("Away at {place}'s, back at {time}", {{"place", away.place}, {"time", time}});
}

std::string sinceUntil(const AwayInfo& away) {
    return content::L("since {since} · back at {until}", {{"since", shortTime(away.since)}, {"until", shortTime(away.until)}});
}

std::string spoken(const AwayInfo& away) {
    const std::string time = shortTime(away.until);
    return away.vacation ? content::L("{name} is on vacation at {place}, back at {time}",
                                      {{"name", away.name}, {"place", away.place}, {"time", time}})
                         : content::L("{name} is away at {place}'s, back at {time}",
                                      {{"name", away.name}, {"place", away.place}, {"time", time}});
}

std::string shortTime(core::Date date) {
    // Seconds become whole milliseconds, the fraction cut off, and Qt then gives the time in the
    // local time zone.
    const auto at = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date.secondsSince1970 * 1000));
    return LocaleClock{}.time(at.time()).toStdString();
}

// The adopt cell takes one place, so 7 pets fill 8 cells, leave 3 in the last row and need 2 more.
// With 1 entry left to find, only 1 is given; 4 pets make a full row and need none.
int notFoundCells(int totalToFind, int found, int pets) {
    const int notFound = totalToFind - found;
    const int fill = (pets + 1) % rosterColumns;
    const int pad = fill == 0 ? 0 : rosterColumns - fill;
    return notFound < 0 ? 0 : std::min(pad, notFound);
}

Roster roster(const brain::Household& household, int totalToFind) {
    Roster made;
    for (const brain::Pet& pet : household.zida) {
        RosterCell cell{.pet = &pet};
        if (pet.status.is<brain::PetStatus::Visiting>()) {
            cell.form = CellForm::away;
            cell.portraitOpacity = 0.5;
            // This may stay empty when no trip is recorded, so the form, not this field, tells
            // that the pet is away.
            cell.away = awayInfo(household, pet.id);
        } else {
            cell.out = pet.status.is<brain::PetStatus::Out>();
            cell.portraitOpacity = pet.status.isInBox() ? 0.45 : 1;
        }
        if (cell.out) ++made.outCount;
        made.cells.push_back(std::move(cell));
    }
    made.adoptCell = household.hasRoom();
    made.notFound = notFoundCells(totalToFind, static_cast<int>(household.collection.size()),
                                  static_cast<int>(household.zida.size()));
    return made;
}

} // namespace kobble::ui::zida
