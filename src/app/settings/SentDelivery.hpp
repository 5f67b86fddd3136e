#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"

#include <string>

namespace kobble::app {

// One sent special delivery, kept for the send limits.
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

} // namespace kobble::app

KOBBLE_CODEC(kobble::app::SentDelivery);
