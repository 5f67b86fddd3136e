/*
 * Adds the `studio` debug verb, which drives the same toggle as the user does and words its answer
 * from the studio's state before and after.
 */
#include "app/glue/studio/debug/StudioDebugVerbs.hpp"

#include "app/glue/studio/Studio.hpp"
#include "core/codec/EnumIds.hpp"

namespace kobble::app {
namespace {

// The separator is empty before the first name, so the list neither starts nor ends with a comma.
std::string backdropNames() {
    std::string names;
    for (const scene::Backdrop backdrop : core::allCases<scene::Backdrop>())
        names += (names.empty() ? "" : ", ") + std::string(core::enumId(backdrop));
    return names;
}

} // namespace

void addStudioDebugVerbs(core::debug::DebugVerbs& verbs, Studio& studio) {
    verbs.add(
        {"studio", "studio [BACKDROP]   studio mode on or off, as its hot key; a backdrop switches to it",
         [&studio](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
             std::optional<scene::Backdrop> backdrop;
             // The second half assigns and tests at once: a word that names no backdrop leaves the
             // optional empty and is refused. With no words it stays empty too, which
             // toggleStudio() takes as a plain toggle.
             if (words.size() > 1 ||
                 (words.size() == 1 && !(backdrop = core::enumFromId<scene::Backdrop>(words.front()))))
                 return std::unexpected("Name at most one backdrop: " + backdropNames() + ".");
             // Read before the toggle, because the answer depends on both states: on to on is a
             // switch, off to on a start, on to off an end, and off to off a refused start.
             const bool wasOn = studio.studioOn();
             studio.toggleStudio(backdrop);
             if (studio.studioOn())
                 return std::string(wasOn ? "Studio mode switched its backdrop." : "Studio mode on.");
             if (wasOn) return std::string("Studio mode off.");
             return std::unexpected(std::string("Studio mode cannot start while the stage is out of sight."));
         }});
}

} // namespace kobble::app
