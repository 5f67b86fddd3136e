#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <optional>
#include <string>

namespace kobble::friends {

// The body the service sends with a failure status. Other keys are ignored.
struct Problem {
    std::string error;               // the user-facing message
    std::optional<std::string> code; // a machine-readable reason callers may branch on

    bool operator==(const Problem&) const = default;
    template <class Self = Problem>
    static constexpr auto fields() {
        return core::fields(core::field("error", &Self::error), core::field("code", &Self::code));
    }
};

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::Problem);
