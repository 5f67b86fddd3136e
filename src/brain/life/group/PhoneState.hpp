#pragma once

#include "brain/household/ChatNote.hpp"
#include "brain/life/fame/FameArc.hpp"
#include "brain/life/group/PhoneBlock.hpp"
#include "brain/life/group/Post.hpp"
#include "brain/life/justice/TaxRecord.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace kobble::brain {

// The most records the phones keep of each list, the newest ones.
inline constexpr std::size_t postsKept = 60;
inline constexpr std::size_t notesKept = 30;
// A call home from a trip keeps more notes than a chat does; a household reads back this many.
inline constexpr std::size_t callNotesKept = 40;
inline constexpr std::size_t taxKept = 30;
inline constexpr std::size_t fameKept = 8;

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

namespace kobble::core {

template <class T>
struct JsonCodec;

// Written as a record. Read list by list: a record that cannot be read is logged and dropped alone,
// and each list keeps only as many of its newest records as the phones ever hold.
template <>
struct JsonCodec<brain::PhoneState> {
    static Json encode(const brain::PhoneState& state);
    static brain::PhoneState decode(const Json& j);
};

} // namespace kobble::core

KOBBLE_CODEC(kobble::brain::PhoneState);
