/*
 * Names the answers to a loan, the results of a borrow and the reasons a loan ends, and gives each
 * enumerator a text id. There is no logic here; the id arrays mirror the enums by position.
 */
#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::brain {

// The user's answer on a loan card.
enum class LoanChoice { askBack, extend, letGo, officer, decide };

// How a borrow was settled.
enum class BorrowOutcome { declined, fine, damaged, late };

// Why a loan ended.
enum class LoanEnd { askedBack, gift, capped, returnedLate, borrowerAway, ruling, taxOffice };

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::LoanChoice> {
    static constexpr std::array<std::string_view, 5> ids{"askBack", "extend", "letGo", "officer", "decide"};
};

template <>
struct kobble::core::EnumIds<kobble::brain::BorrowOutcome> {
    static constexpr std::array<std::string_view, 4> ids{"declined", "fine", "damaged", "late"};
};

template <>
struct kobble::core::EnumIds<kobble::brain::LoanEnd> {
    // The count is spelled out: an eighth id will not compile until it is raised, and a raised
    // count without a new id leaves an empty one.
    static constexpr std::array<std::string_view, 7> ids{"askedBack",    "gift",   "capped",   "returnedLate",
                                                         "borrowerAway", "ruling", "taxOffice"};
};
