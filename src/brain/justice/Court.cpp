// The sentences running now, and whether a pet may start a long one.
#include "brain/justice/Justice.hpp"

#include "brain/mind/Brain.hpp"

#include <algorithm>

namespace kobble::brain::justice {

namespace {

std::vector<TimeOut> running(const Brain& brain, bool stools) {
    std::vector<TimeOut> found;
    for (const TimeOut& timeOut : brain.timeOuts)
        if ((timeOut.kind == SentenceKind::stool) == stools) found.push_back(timeOut);
    return found;
}

} // namespace

std::vector<TimeOut> stoolsInUse(const Brain& brain) { return running(brain, true); }

std::vector<TimeOut> longRulings(const Brain& brain) { return running(brain, false); }

bool canServe(const Brain& brain, const core::Uuid& pet) {
    if (brain.isOnStool(pet) || !longRulings(brain).empty()) return false;
    const Pet* sitter = brain.household.pet(pet);
    return sitter != nullptr && sitter->status.is<PetStatus::Out>() && !brain.isApart(pet) && desktopQuiet(brain);
}

} // namespace kobble::brain::justice
