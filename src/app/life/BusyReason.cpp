/*
 * Puts the reason a pet is held into one short localized sentence. busyReason asks the brain for a
 * hold first, and why picks the wording by the hold's kind. Only when there is no hold does it ask
 * whether the pet may go at all, so the bare "Busy right now" stands for a refusal without a hold.
 */
#include "app/life/BusyReason.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/travel/Travel.hpp"
#include "content/text/Localization.hpp"
#include "core/time/ClockTexts.hpp"

namespace kobble::app {

namespace {

using Kind = brain::travel::VisitHold::Kind;
using content::L;

// The hold in a few words, with its end where it has one.
std::string why(const brain::Brain& brain, const brain::travel::VisitHold& hold, const core::ClockTexts& texts) {
    // Stays empty when the hold has no end, which is why the apart case picks a wording without
    // {time}.
    const std::string time = hold.until ? texts.time(*hold.until) : std::string();
    switch (hold.kind) {
    case Kind::timeOut: return L("in time-out until {time}", {{"time", time}});
    case Kind::apart: return hold.until ? L("keeping to itself until {time}", {{"time", time}}) : L("keeping to itself");
    case Kind::simmer: {
        // Null either because the hold names no other pet or because the named one is no longer in
        // the household; both get the wording without a name.
        const brain::Pet* other = hold.toward ? brain.household.pet(*hold.toward) : nullptr;
        if (other == nullptr) return L("cooling off until {time}", {{"time", time}});
        return hold.cross ? L("cross with {name} until {time}", {{"name", other->name}, {"time", time}})
                          : L("sulking at {name} until {time}", {{"name", other->name}, {"time", time}});
    }
    case Kind::inCase: return L("in a case that is still open");
    case Kind::inFight: return L("in a fight");
    case Kind::onStage:
    case Kind::inSurprise: return L("in the middle of something on the desktop");
    }
    return {};
}

} // namespace

std::optional<std::string> busyReason(const brain::Brain& brain, const core::Uuid& pet, const core::ClockTexts& texts) {
    if (const auto hold = brain::travel::visitHold(brain, pet)) return L("Busy right now: {why}", {{"why", why(brain, *hold, texts)}});
    // A stray staying over is never sent out.
    if (!brain::travel::canGoOnVisit(brain, pet)) return L("Busy right now");
    return std::nullopt;
}

} // namespace kobble::app
