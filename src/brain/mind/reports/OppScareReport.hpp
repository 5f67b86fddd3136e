/*
 * Records a whole scare: the visit itself, the part each pet played, how the police answered, who
 * came to the rescue, who was hit and which kinds came along. The report nests an OppVisit and a
 * list of role plans, so a change to the stored form of either changes the report's as well. Two
 * of its lists have fallbacks for reports stored without them.
 */
#pragma once

#include "brain/mind/reports/BystanderAct.hpp"
#include "brain/mind/reports/OppVisit.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kobble::brain {

// A pet's part in a scare.
enum class OppRole { shield, comforter, rallier, caller, filmer, freezer, glance };

// What came of calling the police.
enum class PoliceResponse { notCalled, noAnswer, helps };

struct OppRolePlan {
    core::Uuid pet;
    // Glance is the last enumerator; without this initialiser a value-initialised plan would come
    // out as shield, the first.
    OppRole role = OppRole::glance;
    std::optional<FilmStyle> film;

    bool operator==(const OppRolePlan&) const = default;
    template <class Self = OppRolePlan>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet), core::field("role", &Self::role),
                            core::field("film", &Self::film));
    }
};

// What happened during an opportunist's scare.
struct OppScareReport {
    OppVisit visit;
    std::vector<OppRolePlan> roles;
    PoliceResponse police = PoliceResponse::notCalled;
    std::vector<core::Uuid> rescuers;
    // The visit has a single optional victim of its own; nothing here keeps that and this list in
    // step.
    std::vector<core::Uuid> victims;
    std::vector<content::OppKind> companions;

    // Reports from before group scares carry neither list.
    static std::vector<core::Uuid> noVictims() { return {}; }
    // Handed to fields() by address, like its neighbour, as the fallback that makes a missing list
    // read as an empty one.
    static std::vector<content::OppKind> noCompanions() { return {}; }

    bool operator==(const OppScareReport&) const = default;
    template <class Self = OppScareReport>
    static constexpr auto fields() {
        return core::fields(core::field("visit", &Self::visit), core::field("roles", &Self::roles),
                            core::field("police", &Self::police), core::field("rescuers", &Self::rescuers),
                            core::field("victims", &Self::victims, &Self::noVictims),
                            core::field("companions", &Self::companions, &Self::noCompanions));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::OppRole> {
    static constexpr std::array<std::string_view, 7> ids{"shield", "comforter", "rallier", "caller",
                                                         "filmer", "freezer",   "glance"};
};

template <>
struct kobble::core::EnumIds<kobble::brain::PoliceResponse> {
    static constexpr std::array<std::string_view, 3> ids{"notCalled", "noAnswer", "helps"};
};

KOBBLE_CODEC(kobble::brain::OppRolePlan);
KOBBLE_CODEC(kobble::brain::OppScareReport);
