/*
 * Carries what a show left behind: its cast, contestants, winners, scores and answers, ready to be
 * stored through the codec. The scores have a type of their own, whose JSON form is a flat array
 * of ids and scores.
 */
#pragma once

#include "brain/mind/PetIdMap.hpp"
#include "brain/mind/reports/ShowScores.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {

// A show the stage played to its end (or broke off).
struct ShowOutcome {
    std::string show;
    std::string name;
    std::map<std::string, core::Uuid> roles;
    std::vector<core::Uuid> contestants;
    // A list, so it can hold several winners or none.
    std::vector<core::Uuid> winners;
    ShowScores scores;
    // Starts false, so a show counts as broken off until it is marked as finished.
    bool finished = false;
    // Has three states: true, false, and empty for a show with no such result, which must not be
    // read as false.
    std::optional<bool> youGotIt;
    // Question number to whether it was answered right.
    std::optional<std::map<int, bool>> answers;

    bool operator==(const ShowOutcome&) const = default;
    template <class Self = ShowOutcome>
    static constexpr auto fields() {
        return core::fields(core::field("show", &Self::show), core::field("name", &Self::name),
                            core::field("roles", &Self::roles), core::field("contestants", &Self::contestants),
                            core::field("winners", &Self::winners), core::field("scores", &Self::scores),
                            core::field("finished", &Self::finished), core::field("youGotIt", &Self::youGotIt),
                            core::field("answers", &Self::answers));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::ShowOutcome);
