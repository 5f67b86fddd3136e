/*
 * Declares three input payloads and gathers them into one type list, Inputs, with a tag, equality
 * and keyed fields for each. Two of them pair a case id with a choice, and the third carries just
 * a pet's id.
 */
#pragma once

#include "brain/mind/CaseList.hpp"
#include "brain/mind/reports/CaseAnswers.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <string_view>

// The inputs of cases and time-outs, cases of BrainInput.
namespace kobble::brain::input {

struct CaseAnswer {
    static constexpr std::string_view tag = "caseAnswer";
    core::Uuid caseID;
    // The brain:: prefix is needed, because inside this struct plain CaseAnswer names the struct
    // itself and not the choice.
    brain::CaseAnswer answer;
    bool operator==(const CaseAnswer&) const = default;
    template <class Self = CaseAnswer>
    static constexpr auto fields() {
        // The key is "case" although the member is caseID. Renaming the member leaves the key
        // alone, while changing the string changes the key.
        return core::fields(core::field("case", &Self::caseID),
                            core::field("answer", &Self::answer));
    }
};

struct CaseRuling {
    static constexpr std::string_view tag = "caseRuling";
    core::Uuid caseID;
    brain::CaseRuling ruling;
    bool operator==(const CaseRuling&) const = default;
    template <class Self = CaseRuling>
    static constexpr auto fields() {
        return core::fields(core::field("case", &Self::caseID),
                            core::field("ruling", &Self::ruling));
    }
};

// The user let the pet off its time-out early.
struct LetOut {
    static constexpr std::string_view tag = "letOut";
    core::Uuid pet;
    bool operator==(const LetOut&) const = default;
    template <class Self = LetOut>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

} // namespace kobble::brain::input

namespace kobble::brain::justice {

using Inputs = CaseList<input::CaseAnswer, input::CaseRuling, input::LetOut>;

} // namespace kobble::brain::justice
