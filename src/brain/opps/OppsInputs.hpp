#pragma once

#include "brain/mind/CaseList.hpp"
#include "brain/mind/reports/BystanderAct.hpp"
#include "brain/mind/reports/OppScareReport.hpp"
#include "brain/mind/reports/OppVisit.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <string_view>
#include <vector>

// The inputs of opportunist visits and of bystanders, cases of BrainInput.
namespace kobble::brain::input {

struct OppVisit {
    static constexpr std::string_view tag = "oppVisit";
    brain::OppVisit visit;
    bool operator==(const OppVisit&) const = default;
    template <class Self = OppVisit>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::visit)); }
};

struct OppScare {
    static constexpr std::string_view tag = "oppScare";
    brain::OppScareReport report;
    bool operator==(const OppScare&) const = default;
    template <class Self = OppScare>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::report)); }
};

struct BystandersActed {
    static constexpr std::string_view tag = "bystandersActed";
    brain::Trouble trouble;
    std::vector<BystanderAct> acts;
    bool operator==(const BystandersActed&) const = default;
    template <class Self = BystandersActed>
    static constexpr auto fields() {
        return core::fields(core::field("_0", &Self::trouble),
                            core::field("_1", &Self::acts));
    }
};

struct BystanderCall {
    static constexpr std::string_view tag = "bystanderCall";
    brain::Trouble trouble;
    core::Uuid reporter;
    bool operator==(const BystanderCall&) const = default;
    template <class Self = BystanderCall>
    static constexpr auto fields() {
        return core::fields(core::field("_0", &Self::trouble),
                            core::field("reporter", &Self::reporter));
    }
};

} // namespace kobble::brain::input

namespace kobble::brain::opps {

// The two lists stand apart in BrainInput, where their cases have always stood.
using Inputs = CaseList<input::OppVisit, input::OppScare>;
using BystanderInputs = CaseList<input::BystandersActed, input::BystanderCall>;

} // namespace kobble::brain::opps
