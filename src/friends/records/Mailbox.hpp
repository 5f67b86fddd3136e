#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace kobble::friends {

// The mailbox poll's answer: how many deliveries wait, and the service's change marker, the same
// kind of marker a sync brings.
struct Mailbox {
    std::int64_t waiting = 0;
    std::optional<std::string> pulse;

    bool operator==(const Mailbox&) const = default;
    template <class Self = Mailbox>
    static constexpr auto fields() {
        return core::fields(core::field("waiting", &Self::waiting), core::field("pulse", &Self::pulse));
    }
};

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::Mailbox);
