#pragma once

#include "core/Record.hpp"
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
    static constexpr auto fields() {
        return core::fields(core::field("id", &Crew::id), core::field("name", &Crew::name),
                            core::field("members", &Crew::members),
                            core::field("formedDay", &Crew::formedDay));
    }
};

} // namespace kobble::brain
