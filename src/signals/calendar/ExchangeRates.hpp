#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"

#include <map>
#include <optional>
#include <string>

namespace kobble::signals {

// Currency rates against one base; readers work out the change since the day before.
struct ExchangeRates {
    using Rates = std::map<std::string, double>; // currency code to the value of one unit of `base`

    std::string base;
    Rates rates;
    std::optional<Rates> previous; // the day before, when the service sends it
    core::Date updated;

    bool operator==(const ExchangeRates&) const = default;

    template <class Self = ExchangeRates>
    static constexpr auto fields() {
        return core::fields(core::field("base", &Self::base), core::field("rates", &Self::rates),
                            core::field("previous", &Self::previous), core::field("updated", &Self::updated));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::ExchangeRates);
