#pragma once

#include "brain/life/OppKind.hpp"
#include "core/Record.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {

// The household's record of its latest opp visit.
struct OppRecord {
    OppKind opp = OppKind::lion;
    int day = 0;
    // The length of the current run of visits by this same kind.
    int visits = 0;
    std::string outcome;
    // Pet id text to the pet days on which that pet was a scare victim.
    std::optional<std::map<std::string, std::vector<int>>> victimDays;

    bool operator==(const OppRecord&) const = default;
    static constexpr auto fields() {
        return core::fields(core::field("opp", &OppRecord::opp), core::field("day", &OppRecord::day),
                            core::field("visits", &OppRecord::visits),
                            core::field("outcome", &OppRecord::outcome),
                            core::field("victimDays", &OppRecord::victimDays));
    }
};

} // namespace kobble::brain
