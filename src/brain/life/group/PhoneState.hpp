#pragma once

#include "brain/household/ChatNote.hpp"
#include "brain/life/fame/FameArc.hpp"
#include "brain/life/group/PhoneBlock.hpp"
#include "brain/life/group/Post.hpp"
#include "brain/life/justice/TaxRecord.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <map>
#include <string>
#include <vector>

namespace kobble::brain {

// Everything the pets' phones remember. A new state has every list and map empty.
struct PhoneState {
    // In order of publication, oldest first.
    std::vector<Post> feed;
    std::vector<PhoneBlock> blocks;
    // Oldest first.
    std::vector<ChatNote> notes;
    std::vector<FameArc> fame;
    // Oldest first.
    std::vector<TaxRecord> tax;
    // Pet id text to the outfit of that pet's last post that carried one.
    std::map<std::string, std::vector<std::string>> lastOutfit;

    bool operator==(const PhoneState&) const = default;
    template <class Self = PhoneState>
    static constexpr auto fields() {
        return core::fields(
            core::field("feed", &Self::feed), core::field("blocks", &Self::blocks),
            core::field("notes", &Self::notes), core::field("fame", &Self::fame),
            core::field("tax", &Self::tax), core::field("lastOutfit", &Self::lastOutfit));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::PhoneState);
