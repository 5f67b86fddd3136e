#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kobble::deliveries {

// The one wire form of a special delivery: a short skit one household's pet performs on a
// friend's desktop. Sender and receiver both pass it through DeliveryValidator.
struct DeliveryScript {
    // The pet as it travels: its name, and the catalog ids of its kind, fur and worn items.
    struct Look {
        std::string name;
        std::string kind;
        std::string coat;
        std::vector<std::string> outfit; // at most 6

        bool operator==(const Look&) const = default;
        template <class Self = Look>
        static constexpr auto fields() {
            return core::fields(core::field("name", &Self::name), core::field("kind", &Self::kind),
                                core::field("coat", &Self::coat), core::field("outfit", &Self::outfit));
        }
    };

    struct Beat {
        std::string move;
        std::optional<std::string> prop{};
        std::optional<std::string> sign{}; // only with the prop "sign"
        std::optional<std::string> say{};
        std::int64_t hold = 0; // extra seconds of pause, 0 to 2

        bool operator==(const Beat&) const = default;
    };

    // The "v" of the wire form.
    static constexpr std::int64_t version = 1;

    std::string mood;
    std::int64_t level = 2;
    Look pet;
    std::string enter;
    std::vector<Beat> beats;
    std::string exit;
    std::string good; // a good-for id: one to three digits and "h"

    bool operator==(const DeliveryScript&) const = default;

    // The spoken line of every beat that has one, in beat order.
    std::vector<std::string> lines() const;
};

} // namespace kobble::deliveries

KOBBLE_CODEC(kobble::deliveries::DeliveryScript::Look);
