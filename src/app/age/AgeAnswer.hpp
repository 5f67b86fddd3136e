#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>

namespace kobble::app {

// The user's answer to the age question: month and year of birth, given once.
struct AgeAnswer {
    std::int64_t birthYear = 0;  // Gregorian
    std::int64_t birthMonth = 0; // 1 to 12
    core::Date answeredAt;

    bool operator==(const AgeAnswer&) const = default;

    template <class Self = AgeAnswer>
    static constexpr auto fields() {
        return core::fields(core::field("birthYear", &Self::birthYear),
                            core::field("birthMonth", &Self::birthMonth),
                            core::field("answeredAt", &Self::answeredAt));
    }
};

} // namespace kobble::app

KOBBLE_CODEC(kobble::app::AgeAnswer);
