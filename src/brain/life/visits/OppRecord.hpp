#pragma once

#include "content/household/OppKind.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {

// The household's record of its latest opp visit.
struct OppRecord {
    content::OppKind opp = content::OppKind::lion;
    int day = 0;
    // The length of the current run of visits by this same kind.
    int visits = 0;
    std::string outcome;
    // Pet id text to the pet days on which that pet was a scare victim.
    std::optional<std::map<std::string, std::vector<int>>> victimDays;

    bool operator==(const OppRecord&) const = default;
    template <class Self = OppRecord>
    static constexpr auto fields() {
        return core::fields(core::field("opp", &Self::opp), core::field("day", &Self::day),
                            core::field("visits", &Self::visits),
                            core::field("outcome", &Self::outcome),
                            core::field("victimDays", &Self::victimDays));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::OppRecord);
