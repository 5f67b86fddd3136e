/*
 * Defines the events that report changes to belongings and the course of a loan, and gathers them
 * in one case list. Each is a plain value with a tag, comparison by members, and a table pairing
 * keys with members. Tags and keys are strings of their own, so renaming a struct or member leaves
 * them as they are.
 */
#pragma once

#include "brain/mind/CaseList.hpp"
#include "brain/mind/reports/LoanTerms.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <string>
#include <string_view>

// The events of belongings and loans, cases of BrainEvent.
namespace kobble::brain::event {

// Carries no data, so any two are equal: it tells that something changed, not what.
struct BelongingsChanged {
    static constexpr std::string_view tag = "belongingsChanged";
    bool operator==(const BelongingsChanged&) const = default;
    template <class Self = BelongingsChanged>
    static constexpr auto fields() { return core::fields(); }
};

struct Borrowed {
    static constexpr std::string_view tag = "borrowed";
    brain::BorrowOutcome outcome;
    // Borrower comes before owner here, the other way round from the two loan events below. Both
    // are the same type, so swapped values in a positional initializer still compile.
    core::Uuid borrower;
    core::Uuid owner;
    std::string item;
    bool operator==(const Borrowed&) const = default;
    template <class Self = Borrowed>
    static constexpr auto fields() {
        // The outcome goes under the key "_0", not under its member name.
        return core::fields(core::field("_0", &Self::outcome),
                            core::field("borrower", &Self::borrower),
                            core::field("owner", &Self::owner),
                            core::field("item", &Self::item));
    }
};

struct LoanComplaint {
    static constexpr std::string_view tag = "loanComplaint";
    core::Uuid owner;
    core::Uuid borrower;
    std::string item;
    bool operator==(const LoanComplaint&) const = default;
    // As a template, the body is instantiated when the table is first needed, with Self standing
    // for the struct.
    template <class Self = LoanComplaint>
    static constexpr auto fields() {
        return core::fields(core::field("owner", &Self::owner),
                            core::field("borrower", &Self::borrower),
                            core::field("item", &Self::item));
    }
};

struct LoanEnded {
    static constexpr std::string_view tag = "loanEnded";
    brain::LoanEnd end;
    core::Uuid owner;
    core::Uuid borrower;
    std::string item;
    bool operator==(const LoanEnded&) const = default;
    template <class Self = LoanEnded>
    static constexpr auto fields() {
        // As with a borrow, the leading value has the key "_0"; the members after it use their own
        // names.
        return core::fields(core::field("_0", &Self::end),
                            core::field("owner", &Self::owner),
                            core::field("borrower", &Self::borrower),
                            core::field("item", &Self::item));
    }
};

} // namespace kobble::brain::event

namespace kobble::brain::belongings {

using Events = CaseList<event::BelongingsChanged, event::Borrowed, event::LoanComplaint, event::LoanEnded>;

} // namespace kobble::brain::belongings
