#pragma once

#include "core/Date.hpp"
#include "core/Record.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <vector>

namespace kobble::brain {

// A pet's standing complaint about opp scares that went badly for it.
struct Petition {
    core::Uuid pet;
    int unhandled = 0;
    int complaints = 0;
    int lastIncidentDay = 0;
    std::optional<core::Date> nextComplaintAt;
    // Pet days the pet left on a fed-up vacation, oldest first.
    std::vector<int> vacationDays;
    // The pet rests from the opps while today is before this day.
    std::optional<int> restUntilDay;
    bool onVacation = false;

    // A new petition on pet day `day`: no counts, no rest.
    static Petition started(const core::Uuid& pet, int day) {
        Petition petition;
        petition.pet = pet;
        petition.lastIncidentDay = day;
        return petition;
    }

    bool operator==(const Petition&) const = default;
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Petition::pet),
                            core::field("unhandled", &Petition::unhandled),
                            core::field("complaints", &Petition::complaints),
                            core::field("lastIncidentDay", &Petition::lastIncidentDay),
                            core::field("nextComplaintAt", &Petition::nextComplaintAt),
                            core::field("vacationDays", &Petition::vacationDays),
                            core::field("restUntilDay", &Petition::restUntilDay),
                            core::field("onVacation", &Petition::onVacation));
    }
};

} // namespace kobble::brain
