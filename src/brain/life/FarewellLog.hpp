#pragma once

#include "brain/pets/Kind.hpp"
#include "core/Record.hpp"
#include "core/Uuid.hpp"

#include <string>
#include <vector>

namespace kobble::brain {

// A pet that misses a departed friend for a few days.
struct MissNote {
    core::Uuid pet;
    // The departed pet's name.
    std::string name;
    // The first pet day on which the note no longer applies.
    int untilDay = 0;

    bool operator==(const MissNote&) const = default;
    static constexpr auto fields() {
        return core::fields(core::field("pet", &MissNote::pet), core::field("name", &MissNote::name),
                            core::field("untilDay", &MissNote::untilDay));
    }
};

// A postcard a departed pet sends some days after leaving.
struct Postcard {
    // The postcard's own id, not the pet's.
    core::Uuid id;
    std::string name;
    Kind kind = Kind::cat;
    std::string coat;
    std::vector<std::string> outfit;
    // The atlas place it writes from.
    std::string place;
    // Which of the four postcard texts it carries.
    int line = 0;
    int dueDay = 0;
    bool shown = false;

    bool operator==(const Postcard&) const = default;
    static constexpr auto fields() {
        return core::fields(core::field("id", &Postcard::id), core::field("name", &Postcard::name),
                            core::field("kind", &Postcard::kind), core::field("coat", &Postcard::coat),
                            core::field("outfit", &Postcard::outfit), core::field("place", &Postcard::place),
                            core::field("line", &Postcard::line), core::field("dueDay", &Postcard::dueDay),
                            core::field("shown", &Postcard::shown));
    }
};

// What departed pets leave behind. A new log has both lists empty.
struct FarewellLog {
    // Oldest first.
    std::vector<MissNote> misses;
    // Oldest first.
    std::vector<Postcard> postcards;

    bool operator==(const FarewellLog&) const = default;
    static constexpr auto fields() {
        return core::fields(core::field("misses", &FarewellLog::misses),
                            core::field("postcards", &FarewellLog::postcards));
    }
};

} // namespace kobble::brain
