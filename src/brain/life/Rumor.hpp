#pragma once

#include "core/EnumIds.hpp"
#include "core/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace kobble::brain {

enum class RumorTopic { fight, crush, heist, prank, makeUp, ruckus };

// A story about two pets that passes from pet to pet.
struct Rumor {
    core::Uuid id;
    RumorTopic topic = RumorTopic::fight;
    // The pet the story is mainly about.
    core::Uuid about;
    core::Uuid other;
    int started = 0;
    // How blown-up the story is: 0 to 2.
    int spin = 0;
    // Every pet that knows it, tellers included, in the order they learned it.
    std::vector<core::Uuid> heardBy;
    int lastTold = 0;
    core::Uuid lastTeller;

    bool involves(const core::Uuid& pet) const { return pet == about || pet == other; }

    bool operator==(const Rumor&) const = default;
    static constexpr auto fields() {
        return core::fields(core::field("id", &Rumor::id), core::field("topic", &Rumor::topic),
                            core::field("about", &Rumor::about), core::field("other", &Rumor::other),
                            core::field("started", &Rumor::started), core::field("spin", &Rumor::spin),
                            core::field("heardBy", &Rumor::heardBy),
                            core::field("lastTold", &Rumor::lastTold),
                            core::field("lastTeller", &Rumor::lastTeller));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::RumorTopic> {
    static constexpr std::array<std::string_view, 6> ids{"fight", "crush",  "heist",
                                                         "prank", "makeUp", "ruckus"};
};
