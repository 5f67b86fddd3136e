/*
 * Declares four event payloads and gathers them into one type list, Events. Each struct has a tag
 * string, member-by-member equality and a fields() function that ties key names to member
 * pointers. A struct with a single payload puts it under the key "_0", and the end of a time-out
 * adds two named keys beside that one.
 */
#pragma once

#include "brain/life/justice/PetCase.hpp"
#include "brain/mind/CaseList.hpp"
#include "brain/mind/reports/TimeOut.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string_view>

// The events of cases and time-outs, cases of BrainEvent.
namespace kobble::brain::event {

struct CaseFiled {
    static constexpr std::string_view tag = "caseFiled";
    brain::PetCase petCase;
    bool operator==(const CaseFiled&) const = default;
    // Self defaults to the struct itself, so callers can write fields() with no arguments. The
    // member pointer depends on Self and is resolved when the template is instantiated.
    template <class Self = CaseFiled>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::petCase)); }
};

struct CaseDecided {
    static constexpr std::string_view tag = "caseDecided";
    brain::PetCase petCase;
    bool operator==(const CaseDecided&) const = default;
    template <class Self = CaseDecided>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::petCase)); }
};

struct TimeOutStarted {
    static constexpr std::string_view tag = "timeOutStarted";
    brain::TimeOut timeOut;
    bool operator==(const TimeOutStarted&) const = default;
    template <class Self = TimeOutStarted>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::timeOut)); }
};

struct TimeOutEnded {
    static constexpr std::string_view tag = "timeOutEnded";
    brain::TimeOut timeOut;
    brain::TimeOutEnd how;
    // May be empty, so test it before reading. An empty value and a set one compare as different
    // events.
    std::optional<core::Uuid> by;
    bool operator==(const TimeOutEnded&) const = default;
    template <class Self = TimeOutEnded>
    static constexpr auto fields() {
        return core::fields(core::field("_0", &Self::timeOut),
                            core::field("how", &Self::how),
                            core::field("by", &Self::by));
    }
};

} // namespace kobble::brain::event

namespace kobble::brain::justice {

using Events = CaseList<event::CaseFiled, event::CaseDecided, event::TimeOutStarted, event::TimeOutEnded>;

} // namespace kobble::brain::justice
