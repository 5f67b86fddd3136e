/*
 * Describes what can be reported to group life as plain value types: who took part, named by pet
 * id, and how it ended. Each type carries a text tag and a `fields()` list that ties text keys to
 * its members, so tag and keys stay put when a C++ name changes. Nothing is checked here; a
 * function such as `projectWrecked` in the group namespace takes the same values and tests the ids
 * itself. `Inputs` and `ShowInputs` then gather the types into case lists.
 */
#pragma once

#include "brain/mind/CaseList.hpp"
#include "brain/mind/reports/ShowOutcome.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The inputs of group life (sports, projects, chases, rescues, shows), cases of BrainInput.
namespace kobble::brain::input {

// Carries no values, so its field list is empty and any two of them compare equal;
// `assignSportsSides` works from the brain alone.
struct AssignSportsSides {
    static constexpr std::string_view tag = "assignSportsSides";
    bool operator==(const AssignSportsSides&) const = default;
    template <class Self = AssignSportsSides>
    static constexpr auto fields() { return core::fields(); }
};

// Each value "yours", "rival" or "none"; any other leaves that pet's side.
struct SetSportsSides {
    static constexpr std::string_view tag = "setSportsSides";
    // Keyed by pet, so a pet has one side at most. The text is unchecked here; `setSportsSides`
    // skips an id the household lacks and a side it can't read.
    std::map<core::Uuid, std::string> sides;
    bool operator==(const SetSportsSides&) const = default;
    template <class Self = SetSportsSides>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::sides)); }
};

struct SportsResult {
    static constexpr std::string_view tag = "sportsResult";
    // Three outcomes: true for the user's team, false for the rival, empty for no result. With
    // empty, `sportsResult` still gives back the outfits from before the match but touches no
    // affinity or memory.
    std::optional<bool> yoursWon;
    std::string team;
    bool operator==(const SportsResult&) const = default;
    template <class Self = SportsResult>
    static constexpr auto fields() {
        return core::fields(core::field("yoursWon", &Self::yoursWon),
                            core::field("team", &Self::team));
    }
};

struct ProjectAdmired {
    static constexpr std::string_view tag = "projectAdmired";
    core::Uuid builder;
    core::Uuid admirer;
    std::string project;
    bool operator==(const ProjectAdmired&) const = default;
    template <class Self = ProjectAdmired>
    static constexpr auto fields() {
        return core::fields(core::field("builder", &Self::builder),
                            core::field("admirer", &Self::admirer),
                            core::field("project", &Self::project));
    }
};

struct ProjectWrecked {
    static constexpr std::string_view tag = "projectWrecked";
    core::Uuid builder;
    core::Uuid vandal;
    std::string project;
    bool operator==(const ProjectWrecked&) const = default;
    template <class Self = ProjectWrecked>
    static constexpr auto fields() {
        return core::fields(core::field("builder", &Self::builder),
                            core::field("vandal", &Self::vandal),
                            core::field("project", &Self::project));
    }
};

struct ProjectDefended {
    static constexpr std::string_view tag = "projectDefended";
    core::Uuid builder;
    // May be empty: `projectDefended` still makes the vandal sulk then. Entries that are the
    // builder, the vandal or no pet of the household are skipped there.
    std::vector<core::Uuid> defenders;
    core::Uuid vandal;
    std::string project;
    bool operator==(const ProjectDefended&) const = default;
    template <class Self = ProjectDefended>
    static constexpr auto fields() {
        return core::fields(core::field("builder", &Self::builder),
                            core::field("defenders", &Self::defenders),
                            core::field("vandal", &Self::vandal),
                            core::field("project", &Self::project));
    }
};

struct WindowDefended {
    static constexpr std::string_view tag = "windowDefended";
    core::Uuid owner;
    // The two ids aren't interchangeable: in `windowDefended` the intruder loses 4 affinity toward
    // the owner, the owner just 1 toward the intruder.
    core::Uuid intruder;
    bool operator==(const WindowDefended&) const = default;
    template <class Self = WindowDefended>
    static constexpr auto fields() {
        return core::fields(core::field("owner", &Self::owner),
                            core::field("intruder", &Self::intruder));
    }
};

struct InstinctChase {
    static constexpr std::string_view tag = "instinctChase";
    core::Uuid chaser;
    core::Uuid target;
    // False unless set, so a chase counts as a miss by default.
    bool caught = false;
    bool operator==(const InstinctChase&) const = default;
    template <class Self = InstinctChase>
    static constexpr auto fields() {
        return core::fields(core::field("chaser", &Self::chaser),
                            core::field("target", &Self::target),
                            core::field("caught", &Self::caught));
    }
};

struct Bonked {
    static constexpr std::string_view tag = "bonked";
    core::Uuid flung;
    core::Uuid onto;
    bool operator==(const Bonked&) const = default;
    template <class Self = Bonked>
    static constexpr auto fields() {
        return core::fields(core::field("flung", &Self::flung),
                            core::field("onto", &Self::onto));
    }
};

struct Rescued {
    static constexpr std::string_view tag = "rescued";
    core::Uuid hero;
    core::Uuid runner;
    // Empty when the rescue names no chaser; `hero` and `runner` are plain ids and can't be left
    // out that way.
    std::optional<core::Uuid> chaser;
    bool operator==(const Rescued&) const = default;
    template <class Self = Rescued>
    static constexpr auto fields() {
        return core::fields(core::field("hero", &Self::hero),
                            core::field("runner", &Self::runner),
                            core::field("chaser", &Self::chaser));
    }
};

struct ShowPlayed {
    static constexpr std::string_view tag = "showPlayed";
    // The whole outcome sits under "_0" as a single value, not spread over named keys.
    brain::ShowOutcome outcome;
    bool operator==(const ShowPlayed&) const = default;
    template <class Self = ShowPlayed>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::outcome)); }
};

} // namespace kobble::brain::input

namespace kobble::brain::group {

// The two lists stand apart in BrainInput, where their cases have always stood.
using Inputs = CaseList<input::AssignSportsSides, input::SetSportsSides, input::SportsResult, input::ProjectAdmired,
                        input::ProjectWrecked, input::ProjectDefended, input::WindowDefended, input::InstinctChase,
                        input::Bonked, input::Rescued>;
using ShowInputs = CaseList<input::ShowPlayed>;

} // namespace kobble::brain::group
