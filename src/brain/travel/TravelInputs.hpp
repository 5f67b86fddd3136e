#pragma once

#include "brain/mind/CaseList.hpp"
#include "brain/mind/reports/GreatFarewellReport.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <string_view>

// The inputs of travel and the great farewell, cases of BrainInput.
namespace kobble::brain::input {

struct BeginFarewell {
    static constexpr std::string_view tag = "beginFarewell";
    core::Uuid pet;
    bool operator==(const BeginFarewell&) const = default;
    template <class Self = BeginFarewell>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

struct EndFarewell {
    static constexpr std::string_view tag = "endFarewell";
    brain::GreatFarewellReport report;
    bool operator==(const EndFarewell&) const = default;
    template <class Self = EndFarewell>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::report)); }
};

// The user opened the postcard of a departed pet.
struct PostcardShown {
    static constexpr std::string_view tag = "postcardShown";
    core::Uuid postcard;
    bool operator==(const PostcardShown&) const = default;
    template <class Self = PostcardShown>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::postcard)); }
};

} // namespace kobble::brain::input

namespace kobble::brain::travel {

using Inputs = CaseList<input::BeginFarewell, input::EndFarewell, input::PostcardShown>;

} // namespace kobble::brain::travel
