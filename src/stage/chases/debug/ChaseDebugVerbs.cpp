/*
 * Adds the chase verb to the debug verbs: its words are checked here, while the shared ChaseDebug
 * starts or lists the chases.
 */
#include "stage/chases/debug/ChaseDebugVerbs.hpp"

#include "core/codec/EnumIds.hpp"
#include "stage/chases/debug/ChaseDebug.hpp"
#include "stage/types/ChaseMove.hpp"

namespace kobble::stage {
namespace {

// Built from the enum's own cases, so a new move shows up in the refusal text without an edit
// here.
std::string moveNames() {
    std::string names;
    for (const ChaseMove move : core::allCases<ChaseMove>())
        names += (names.empty() ? "" : ", ") + std::string(core::enumId(move));
    return names;
}

} // namespace

void addChaseDebugVerbs(core::debug::DebugVerbs& verbs, std::shared_ptr<ChaseDebug> chases) {
    verbs.add({"chase", "chase TRICK   two free pets chase, the next leg playing the trick; chase alone: who chases whom",
               [chases = std::move(chases)](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (words.empty()) return chases->runningChases();
                   // The count is tested first, so `front()` is read from a list of exactly one
                   // word.
                   if (words.size() != 1 || !core::enumFromId<ChaseMove>(words.front()))
                       return std::unexpected("Name one trick: " + moveNames() + ".");
                   if (const auto refused = chases->startChase(words.front())) return std::unexpected(*refused);
                   return "A chase starts: " + words.front() + ".";
               }});
}

} // namespace kobble::stage
