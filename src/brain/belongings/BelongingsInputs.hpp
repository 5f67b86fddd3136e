/*
 * Plain value types that carry requests about clothes, kits, occasions and loans into the brain.
 * Each struct pairs a tag string with a fields() list naming its members for the record codec, and
 * compares member by member. The aliases at the end group the structs into case lists for
 * BrainInput to take in.
 */
#pragma once

#include "brain/mind/CaseList.hpp"
#include "brain/mind/reports/LoanTerms.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The inputs of belongings, the wardrobe and loans, cases of BrainInput.
namespace kobble::brain::input {

struct ChangeClothes {
    static constexpr std::string_view tag = "changeClothes";
    core::Uuid pet;
    bool operator==(const ChangeClothes&) const = default;
    template <class Self = ChangeClothes>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

struct DressesThemselves {
    static constexpr std::string_view tag = "dressesThemselves";
    core::Uuid pet;
    bool on = false;
    bool operator==(const DressesThemselves&) const = default;
    template <class Self = DressesThemselves>
    static constexpr auto fields() {
        return core::fields(core::field("_0", &Self::pet),
                            core::field("_1", &Self::on));
    }
};

struct MatchDayKits {
    static constexpr std::string_view tag = "matchDayKits";
    // Keyed by Uuid, so one input holds at most one kit string for a given key.
    std::map<core::Uuid, std::string> kits;
    bool operator==(const MatchDayKits&) const = default;
    template <class Self = MatchDayKits>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::kits)); }
};

struct SetOccasion {
    static constexpr std::string_view tag = "setOccasion";
    // No occasion and an empty string are different values here, and operator== tells them apart.
    std::optional<std::string> occasion;
    bool operator==(const SetOccasion&) const = default;
    template <class Self = SetOccasion>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::occasion)); }
};

// Names the lent thing rather than the card that asked about it, the same pair that answerLoan
// takes.
struct LoanAnswer {
    static constexpr std::string_view tag = "loanAnswer";
    core::Uuid belonging;
    brain::LoanChoice choice;
    bool operator==(const LoanAnswer&) const = default;
    template <class Self = LoanAnswer>
    static constexpr auto fields() {
        // These keys are words, unlike the numbered ones above. They are separate from the member
        // names, so renaming a member leaves the key as it is.
        return core::fields(core::field("belonging", &Self::belonging),
                            core::field("choice", &Self::choice));
    }
};

} // namespace kobble::brain::input

namespace kobble::brain::belongings {

// The lists stand apart in BrainInput, where their cases have always stood.
using WardrobeInputs = CaseList<input::ChangeClothes, input::DressesThemselves>;
using KitInputs = CaseList<input::MatchDayKits>;
using OccasionInputs = CaseList<input::SetOccasion>;
using LoanInputs = CaseList<input::LoanAnswer>;

} // namespace kobble::brain::belongings
