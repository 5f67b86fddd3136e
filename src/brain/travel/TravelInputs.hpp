#pragma once

#include "brain/mind/CaseList.hpp"
#include "brain/mind/reports/GreatFarewellReport.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <string>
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

// The user sent the pet to an atlas place for this many hours.
struct BeginVacation {
    static constexpr std::string_view tag = "beginVacation";
    core::Uuid pet;
    std::string place;
    int hours = 1;
    bool operator==(const BeginVacation&) const = default;
    template <class Self = BeginVacation>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet), core::field("place", &Self::place),
                            core::field("hours", &Self::hours));
    }
};

// The user called an away pet home early.
struct CallBack {
    static constexpr std::string_view tag = "callBack";
    core::Uuid pet;
    bool operator==(const CallBack&) const = default;
    template <class Self = CallBack>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

} // namespace kobble::brain::input

namespace kobble::brain::travel {

using Inputs = CaseList<input::BeginFarewell, input::EndFarewell, input::PostcardShown, input::BeginVacation,
                        input::CallBack>;

} // namespace kobble::brain::travel
