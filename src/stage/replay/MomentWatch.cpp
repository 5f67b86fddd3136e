/*
 * Merges notes into a single pending moment, which takes the highest-ranked kind and every cast
 * member once, and hands it out when its delay and the gap between offers allow.
 */
#include "stage/replay/MomentWatch.hpp"

#include <algorithm>
#include <utility>

namespace kobble::stage {

int MomentWatch::rank(StageMomentKind kind) {
    switch (kind) {
    case StageMomentKind::imposter:
        return 4;
    case StageMomentKind::goal:
        return 3;
    case StageMomentKind::rescue:
        return 2;
    case StageMomentKind::chase:
        return 1;
    case StageMomentKind::bonk:
        return 0;
    }
    return 0;
}

void MomentWatch::note(StageMomentKind kind, const std::vector<core::Uuid>& cast, core::Date now, double after) {
    if (!pending) {
        pending = Pending{kind, cast, now, now.adding(after)};
        return;
    }
    if (rank(kind) >= rank(pending->kind)) pending->kind = kind;
    for (const core::Uuid& pet : cast) {
        if (std::ranges::find(pending->cast, pet) == pending->cast.end()) pending->cast.push_back(pet);
    }
    // A later note can postpone the offer but not hasten it, up to 18 s after the first note. With
    // a first note at 0 s and delay 10, a note at 9 s with delay 12 asks for 21 s and gets 18 s.
    pending->offerAt = std::min(std::max(now.adding(after), pending->offerAt), pending->noted.adding(longestWait));
}

std::optional<StageMoment> MomentWatch::due(core::Date now, bool force) {
    if (!pending || pending->offerAt > now) return std::nullopt;
    const Pending moment = *std::exchange(pending, std::nullopt);
    if (!force && now.since(lastOffered) < offerGap) return std::nullopt;
    // Forced offers count too, so each one starts a new gap for those that follow.
    lastOffered = now;
    return StageMoment{core::Uuid::random(), moment.kind, moment.cast, now};
}

} // namespace kobble::stage
