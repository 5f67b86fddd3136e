#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "stage/replay/StageMoment.hpp"

#include <optional>
#include <vector>

namespace kobble::stage {

// Notes of moments that come close together merge into one pending moment, offered once its
// delay has passed; offers come at least 90 s apart unless forced.
struct MomentWatch {
    struct Pending {
        StageMomentKind kind = StageMomentKind::bonk;
        std::vector<core::Uuid> cast;
        core::Date noted;
        core::Date offerAt;
        bool operator==(const Pending&) const = default;
    };
    // However often notes push it, an offer comes at most this long after the first note.
    static constexpr double longestWait = 18;
    static constexpr double offerGap = 90;

    std::optional<Pending> pending;
    core::Date lastOffered = core::Date::fromSeconds(-1e12);

    void note(StageMomentKind kind, const std::vector<core::Uuid>& cast, core::Date now, double after);
    // The pending moment once its time has come; a moment due too soon after the last offer is
    // dropped.
    std::optional<StageMoment> due(core::Date now, bool force);
    // How much a kind outweighs another when notes merge.
    static int rank(StageMomentKind kind);
};

} // namespace kobble::stage
