/*
 * Defines the event structs that tell the rest of the brain what happened on the phones, and
 * groups them into two case lists. Each struct carries its own copy of the record it reports, so
 * an event keeps the state from the moment it was made. A static tag names the case, and fields()
 * pairs a string key with each member for the record codec. Equality compares the members one by
 * one.
 */
#pragma once

#include "brain/household/ChatNote.hpp"
#include "brain/life/fame/FameArc.hpp"
#include "brain/life/group/PhoneBlock.hpp"
#include "brain/life/group/Post.hpp"
#include "brain/life/group/Rumor.hpp"
#include "brain/life/justice/TaxRecord.hpp"
#include "brain/mind/CaseList.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <string_view>

// The events of the pets' phones, feed, gossip and fame, cases of BrainEvent.
namespace kobble::brain::event {

// Carries the rumor with both ends of this one telling, as teller and listener are kept beside the
// rumor and not read from it.
struct RumorSpread {
    static constexpr std::string_view tag = "rumorSpread";
    brain::Rumor rumor;
    core::Uuid teller;
    core::Uuid listener;
    bool operator==(const RumorSpread&) const = default;
    // Self makes the member pointers dependent, so they are looked up when fields() is
    // instantiated, after the struct is complete.
    template <class Self = RumorSpread>
    static constexpr auto fields() {
        // The keys are plain strings apart from the member names: renaming a member leaves its key
        // alone, while changing a key changes the record.
        return core::fields(core::field("_0", &Self::rumor),
                            core::field("teller", &Self::teller),
                            core::field("listener", &Self::listener));
    }
};

struct Posted {
    static constexpr std::string_view tag = "posted";
    brain::Post post;
    bool operator==(const Posted&) const = default;
    template <class Self = Posted>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::post)); }
};

// react makes this after it has set the flag and the reply likes, so the post here is the final
// one; `by` is the pet whose shade reply won.
struct Ratioed {
    static constexpr std::string_view tag = "ratioed";
    brain::Post post;
    core::Uuid by;
    bool operator==(const Ratioed&) const = default;
    template <class Self = Ratioed>
    static constexpr auto fields() {
        return core::fields(core::field("_0", &Self::post),
                            core::field("by", &Self::by));
    }
};

struct Blocked {
    static constexpr std::string_view tag = "blocked";
    brain::PhoneBlock block;
    bool operator==(const Blocked&) const = default;
    template <class Self = Blocked>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::block)); }
};

struct Unblocked {
    static constexpr std::string_view tag = "unblocked";
    brain::PhoneBlock block;
    bool operator==(const Unblocked&) const = default;
    template <class Self = Unblocked>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::block)); }
};

// Within this namespace the bare name means the event, so the record needs its brain:: qualifier.
struct ChatNote {
    static constexpr std::string_view tag = "chatNote";
    brain::ChatNote note;
    bool operator==(const ChatNote&) const = default;
    template <class Self = ChatNote>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::note)); }
};

struct FameChanged {
    static constexpr std::string_view tag = "fameChanged";
    brain::FameArc arc;
    bool operator==(const FameChanged&) const = default;
    template <class Self = FameChanged>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::arc)); }
};

struct Taxed {
    static constexpr std::string_view tag = "taxed";
    brain::TaxRecord record;
    bool operator==(const Taxed&) const = default;
    template <class Self = Taxed>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::record)); }
};

} // namespace kobble::brain::event

namespace kobble::brain::phones {

// The two lists stand apart in BrainEvent, where their cases have always stood.
using RumorEvents = CaseList<event::RumorSpread>;
using Events = CaseList<event::Posted, event::Ratioed, event::Blocked, event::Unblocked, event::ChatNote,
                        event::FameChanged, event::Taxed>;

} // namespace kobble::brain::phones
