#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"

#include <string>

namespace kobble::app {

// The look-around pass the service issued, and when it runs out.
struct LookPassRecord {
    std::string token;
    core::Date until;

    bool operator==(const LookPassRecord&) const = default;

    template <class Self = LookPassRecord>
    static constexpr auto fields() {
        return core::fields(core::field("token", &Self::token), core::field("until", &Self::until));
    }
};

} // namespace kobble::app

KOBBLE_CODEC(kobble::app::LookPassRecord);
