#pragma once

#include "core/time/Date.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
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
    template <class Self = Petition>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet),
                            core::field("unhandled", &Self::unhandled),
                            core::field("complaints", &Self::complaints),
                            core::field("lastIncidentDay", &Self::lastIncidentDay),
                            core::field("nextComplaintAt", &Self::nextComplaintAt),
                            core::field("vacationDays", &Self::vacationDays),
                            core::field("restUntilDay", &Self::restUntilDay),
                            core::field("onVacation", &Self::onVacation));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::Petition);
