/*
 * Describes one opportunist's visit as plain values: the kind, the trick, how pets reacted and how
 * it ended. OppScareReport embeds it, so a change to its keys changes the form of those reports
 * too.
 */
#pragma once

#include "content/household/OppKind.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {

// What happened while an opportunist visited the desktop.
struct OppVisit {
    content::OppKind opp = content::OppKind::lion;
    std::string trick;
    // An empty optional means no victim, which keeps that case apart from a default Uuid.
    std::optional<core::Uuid> victim;
    std::vector<core::Uuid> stoodUp;
    std::vector<core::Uuid> ran;
    std::string outcome;
    std::optional<std::string> disguise;

    bool operator==(const OppVisit&) const = default;
    template <class Self = OppVisit>
    static constexpr auto fields() {
        return core::fields(core::field("opp", &Self::opp), core::field("trick", &Self::trick),
                            core::field("victim", &Self::victim), core::field("stoodUp", &Self::stoodUp),
                            core::field("ran", &Self::ran), core::field("outcome", &Self::outcome),
                            core::field("disguise", &Self::disguise));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::OppVisit);
