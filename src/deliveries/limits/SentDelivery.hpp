#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"

#include <string>

namespace kobble::deliveries {

// One special delivery this household sent online, kept for the send limits. `sure` once the
// service is known to have taken it; false while the send may or may not have gone through.
struct SentDelivery {
    std::string friend_;
    core::Date at;
    bool sure = false;

    bool operator==(const SentDelivery&) const = default;

    template <class Self = SentDelivery>
    static constexpr auto fields() {
        return core::fields(core::field("friend", &Self::friend_), core::field("at", &Self::at),
                            core::field("sure", &Self::sure));
    }
};

} // namespace kobble::deliveries

KOBBLE_CODEC(kobble::deliveries::SentDelivery);
