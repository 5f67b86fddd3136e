#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::brain {

// How a tax office visit came about.
enum class TaxKind { confess, tip, audit };
// How it ended; the id doubles as the word of the tax office scenes.
enum class TaxOutcome { declared, owes, clear, warning, backfired };

// One visit of the tax office.
struct TaxRecord {
    core::Uuid id;
    TaxKind kind = TaxKind::audit;
    // The pet whose taxes were looked at.
    core::Uuid pet;
    // The pet that gave the tip.
    std::optional<core::Uuid> informant;
    std::optional<core::Uuid> officer;
    int day = 0;
    TaxOutcome outcome = TaxOutcome::clear;
    // Paid by `pet`, or by `informant` when the tip backfired.
    int crumbs = 0;
    // A text key, localized when shown.
    std::string topic;

    bool operator==(const TaxRecord&) const = default;
    template <class Self = TaxRecord>
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &Self::id), core::field("kind", &Self::kind),
            core::field("pet", &Self::pet), core::field("informant", &Self::informant),
            core::field("officer", &Self::officer), core::field("day", &Self::day),
            core::field("outcome", &Self::outcome), core::field("crumbs", &Self::crumbs),
            core::field("topic", &Self::topic));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::TaxKind> {
    static constexpr std::array<std::string_view, 3> ids{"confess", "tip", "audit"};
};

template <>
struct kobble::core::EnumIds<kobble::brain::TaxOutcome> {
    static constexpr std::array<std::string_view, 5> ids{"declared", "owes", "clear", "warning", "backfired"};
};

KOBBLE_CODEC(kobble::brain::TaxRecord);
