#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <map>
#include <string>

namespace kobble::brain {

// A request for one line of speech: a key of the line catalog and the values of its placeholders
// ("other" fills "{other}"; "pet:<id>" shows as that pet's name).
struct LineRequest {
    std::string key;
    std::map<std::string, std::string> params;

    bool operator==(const LineRequest&) const = default;
    template <class Self = LineRequest>
    static constexpr auto fields() {
        return core::fields(core::field("key", &Self::key), core::field("params", &Self::params));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::LineRequest);
