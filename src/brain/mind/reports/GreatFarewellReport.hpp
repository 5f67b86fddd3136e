/*
 * Holds the result of a farewell scene: which pet it was about, whether it left, the truces tried
 * and who watched. The record and its enum get their stored form through the codec, and equality
 * covers every member.
 */
#pragma once

#include "brain/life/fame/GreatFarewell.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace kobble::brain {

enum class GreatFarewellOutcome { left, stayed };

// How the farewell scene ended.
struct GreatFarewellReport {
    core::Uuid pet;
    GreatFarewellOutcome outcome = GreatFarewellOutcome::left;
    std::vector<FarewellTruceAttempt> truces;
    std::vector<core::Uuid> watchers;

    bool operator==(const GreatFarewellReport&) const = default;
    template <class Self = GreatFarewellReport>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet), core::field("outcome", &Self::outcome),
                            core::field("truces", &Self::truces), core::field("watchers", &Self::watchers));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::GreatFarewellOutcome> {
    // Position ties an id to its outcome, so "left" has to stay first here as in the enum.
    static constexpr std::array<std::string_view, 2> ids{"left", "stayed"};
};

KOBBLE_CODEC(kobble::brain::GreatFarewellReport);
