#pragma once

#include "brain/pets/Kind.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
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
    template <class Self = MissNote>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet), core::field("name", &Self::name),
                            core::field("untilDay", &Self::untilDay));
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
    template <class Self = Postcard>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("kind", &Self::kind), core::field("coat", &Self::coat),
                            core::field("outfit", &Self::outfit), core::field("place", &Self::place),
                            core::field("line", &Self::line), core::field("dueDay", &Self::dueDay),
                            core::field("shown", &Self::shown));
    }
};

// What departed pets leave behind. A new log has both lists empty.
struct FarewellLog {
    // Oldest first.
    std::vector<MissNote> misses;
    // Oldest first.
    std::vector<Postcard> postcards;

    bool operator==(const FarewellLog&) const = default;
    template <class Self = FarewellLog>
    static constexpr auto fields() {
        return core::fields(core::field("misses", &Self::misses),
                            core::field("postcards", &Self::postcards));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::MissNote);
KOBBLE_CODEC(kobble::brain::Postcard);
KOBBLE_CODEC(kobble::brain::FarewellLog);
