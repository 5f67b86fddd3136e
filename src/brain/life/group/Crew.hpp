#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <string>
#include <vector>

namespace kobble::brain {

// A named clique of two to four pets with a group chat.
struct Crew {
    core::Uuid id;
    std::string name;
    // In the order they came in: founders first, joiners appended.
    std::vector<core::Uuid> members;
    int formedDay = 0;

    bool operator==(const Crew&) const = default;
    template <class Self = Crew>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("members", &Self::members),
                            core::field("formedDay", &Self::formedDay));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::Crew);
