/*
 * Registers one debug verb that answers with a single line of text, built from the counters and
 * rectangles of each display's overlay. The handler keeps a reference to the stage, so the stage
 * has to outlive the registered verb. Asking changes what the next ask reports, since the damaged
 * rectangles are taken from the overlay while the counters and pieces are only read.
 */
#include "platform/wayland/debug/LayerShellDebugVerbs.hpp"

#include "platform/wayland/LayerShellStage.hpp"
#include "stage/controller/StageController.hpp"

#include <fmt/format.h>

namespace kobble::platform {

// What the compositor was given to draw: a test waits on it, and a measurement divides by it.
void addLayerShellDebugVerbs(core::debug::DebugVerbs& verbs, LayerShellStage& stage) {
    verbs.add({"commits", "commits   each output's commits so far, those with a picture, the frames the compositor said it drew, the pixels damaged, the buffers made, the damage sent since the last time asked, and where the overlay's pieces stand",
               [&stage](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (!words.empty()) return std::unexpected("Say commits, with nothing after it.");
                   std::string said;
                   for (const stage::DisplayInfo& display : stage.controller().displays()) {
                       // A display without an overlay adds nothing; when that holds for all of
                       // them the text stays empty, which the return below turns into a message.
                       LayerOverlay* overlay = stage.overlay(display.id);
                       if (!overlay) continue;
                       const LayerOverlay::Commits& sent = overlay->commits();
                       said += fmt::format("{}Display {}: {} commits, {} with a picture, {} drawn, {} pixels damaged, {} buffers made; since asked:",
                                           said.empty() ? "" : " ", display.id, sent.commits, sent.pictures,
                                           sent.framesDrawn, sent.pixelsDamaged, sent.buffersMade);
                       // A rectangle at 0, 0 of 64 by 32 reads " 0 0 64 32,". The closing "end."
                       // is written for an empty list too.
                       for (const QRect& r : overlay->takeDamaged())
                           said += fmt::format(" {} {} {} {},", r.x(), r.y(), r.width(), r.height());
                       said += " end. Pieces:";
                       for (const QRect& r : overlay->shown())
                           said += fmt::format(" {} {} {} {},", r.x(), r.y(), r.width(), r.height());
                       said += " end.";
                   }
                   return said.empty() ? std::string("No output has an overlay.") : said;
               }});
}

} // namespace kobble::platform
