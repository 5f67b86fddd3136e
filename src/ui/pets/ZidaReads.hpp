#pragma once

#include "brain/household/Household.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::ui::zida {

// The most pets a household holds, and the roster's columns.
inline constexpr int petLimit = 10;
inline constexpr int rosterColumns = 5;

// One pet away on a trip: at a friend's household, or on vacation at a place of the atlas.
struct AwayInfo {
    core::Uuid pet;
    std::string name;  // the pet's
    std::string place; // the place's name on vacation, else the friend's
    core::Date since;
    core::Date until;
    bool vacation = false;
    // The atlas place of a vacation, when the atlas still has it.
    std::optional<std::string> spot;
};

// The household's pets away on a trip, in household order; a visiting pet the trips do not
// record is left out (the views then say only "away").
std::vector<AwayInfo> awayZida(const brain::Household& household);
std::optional<AwayInfo> awayInfo(const brain::Household& household, const core::Uuid& pet);
// "at Lisbon" on vacation, "at Sam's" at a friend's.
std::string atShort(const AwayInfo& away);
// "Miso is on vacation at Lisbon", "Miso is at Sam's".
std::string isAt(const AwayInfo& away);
// "On vacation at Lisbon, back at 18:30", "Away at Sam's, back at 18:30".
std::string profileLine(const AwayInfo& away);
// "since 09:10 · back at 18:30": times of day only, even for an absence over several days.
std::string sinceUntil(const AwayInfo& away);
// What a screen reader says of the row: "Miso is on vacation at Lisbon, back at 18:30".
std::string spoken(const AwayInfo& away);
// One pet on vacation, with the pets that could go on vacation in its place (those at home or
// out), each in household order.
struct VacationRow {
    const brain::Pet* pet = nullptr;
    std::vector<const brain::Pet*> swaps;
};
std::vector<VacationRow> vacationZida(const brain::Household& household);

// A time of day without its date, short, in the user's locale.
std::string shortTime(core::Date date);

// The cells that complete the roster's last row of five (the adopt cell counted, shown or not),
// never more than the entries left to find.
int notFoundCells(int totalToFind, int found, int pets);

enum class CellForm { here, away };

// One pet's cell as the roster draws it.
struct RosterCell {
    const brain::Pet* pet = nullptr;
    CellForm form = CellForm::here;
    bool out = false;
    double portraitOpacity = 1; // a pet in the box is drawn faint
    std::optional<AwayInfo> away;
};

struct Roster {
    std::vector<RosterCell> cells; // every pet, in household order
    bool adoptCell = false;
    int notFound = 0;
    int outCount = 0;
};

Roster roster(const brain::Household& household, int totalToFind);

} // namespace kobble::ui::zida
