#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <string>

namespace kobble::friends {

// A special delivery waiting at the service for this household, identified by `id`.
struct WaitingDelivery {
    std::string id;       // acknowledged under it once taken
    std::string from;     // the sending household's id
    std::string envelope; // the encrypted delivery's JSON text, exactly as posted

    bool operator==(const WaitingDelivery&) const = default;
    template <class Self = WaitingDelivery>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("from", &Self::from),
                            core::field("envelope", &Self::envelope));
    }
};

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::WaitingDelivery);
