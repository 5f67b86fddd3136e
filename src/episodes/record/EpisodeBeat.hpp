#pragma once

#include "brain/household/Memory.hpp"
#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <string>
#include <vector>

namespace kobble::episodes {

// One moment of an episode's story. Its text is an English template rendered only when shown.
struct EpisodeBeat {
    core::Uuid id;
    // The beat template it was made from ("sample" in the sample episode).
    std::string templateID;
    std::string tag;
    std::string templateText; // stored as "template"
    std::map<std::string, std::string> params;
    core::Date at;
    std::vector<core::Uuid> actors;
    // How dramatic it is; the share card leads with the most dramatic beat.
    double drama = 0;
    bool isCliffhanger = false;

    // The text in the pets' language with the given names (see Episode::names).
    std::string text(const brain::PetNames& names) const;

    bool operator==(const EpisodeBeat&) const = default;

    template <class Self = EpisodeBeat>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("templateID", &Self::templateID),
                            core::field("tag", &Self::tag), core::field("template", &Self::templateText),
                            core::field("params", &Self::params), core::field("at", &Self::at),
                            core::field("actors", &Self::actors), core::field("drama", &Self::drama),
                            core::field("isCliffhanger", &Self::isCliffhanger));
    }
};

} // namespace kobble::episodes

KOBBLE_CODEC(kobble::episodes::EpisodeBeat);
