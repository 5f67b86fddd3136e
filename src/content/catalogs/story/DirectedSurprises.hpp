#pragma once

#include "content/catalogs/FixedList.hpp"

namespace kobble::content {

// The surprises the household starts by itself: the surprise catalog defines each of them. The
// borrowing, case and news scenes it also starts are checked with their own scenes.
struct DirectedSurprises {
    static constexpr FixedList all{
        "fight", "staredown", "heist", "sitsOnWork", "prank", "crush", "napPile", "zoomies", "judging", "oddLine",
        "rareSpawn", "rehearsal", "chat.bond", "chat.fallout", "chat.gift", "chat.sellout", "chat.gossip",
        "team.caper", "peace.talks.yes", "peace.talks.no", "play.together", "crew.form", "crew.hang", "crew.quit",
        "crew.recruit", "crew.snub", "chat.giggles", "chat.read", "phone.dm.warm", "phone.dm.cold",
        "phone.call.yes", "phone.call.no", "phone.unblock", "chat.wrong", "phone.viral", "phone.apology",
        "tax.confess.declared", "tax.audit.clear", "tax.audit.owes", "tax.audit.warning", "tax.tip.owes",
        "tax.tip.clear", "tax.tip.backfired"};
};

} // namespace kobble::content
