/*
 * Answers two debug commands about the playing show: one reports in text, the other draws a
 * picture. Both ask the stage for its current run at the moment the command is called, so each
 * must cope with there being none. Every failure goes back as an unexpected text rather than being
 * thrown here.
 */
#include "stage/shows/debug/ShowDebugVerbs.hpp"

#include "stage/controller/StageController.hpp"
#include "stage/debug/StageFrames.hpp"
#include "stage/shows/ShowStage.hpp"

#include <cmath>

namespace kobble::stage {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

namespace {

// "contest.bake 42% (7 props)", or what kept the last show from starting.
std::string status(const ShowStage& shows) {
    const ShowRun* run = shows.run();
    if (run == nullptr) return "no show" + (shows.showRefusal() ? " (refused: " + *shows.showRefusal() + ")" : std::string());
    // Rounded down, so a progress of 0.999 reads 99% and 100% appears only once the progress
    // reaches 1.
    const auto percent = static_cast<long>(std::floor(run->model->progress() * 100));
    return run->plan.show.id + " " + std::to_string(percent) + "% (" + std::to_string(run->props.size()) + " props)";
}

// The strip with a little room at its ends, from just under the floor to well over the panel.
std::optional<QImage> stripFrame(const ShowRun& run, const StageController& controller) {
    const double size = controller.pointSize();
    // The width is turned into pet lengths and widened by 2.4, which leaves 1.2 pet lengths beyond
    // each end of the strip.
    const QPointF middle((run.left + run.right) / 2, run.surface.y + 0.1 * size);
    return StageFrames(controller).frameImage(middle, run.surface.display, (run.right - run.left) / size + 2.4, 6.6);
}

} // namespace

void addShowDebugVerbs(core::debug::DebugVerbs& verbs, ShowStage& shows, const StageController& controller) {
    verbs.add({"show-status", "show-status   the playing show, how far it got and its props",
               [&shows](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return status(shows);
               }});
    verbs.add({"show-frame", "show-frame NAME.png   a picture of the playing show's strip",
               [&shows, &controller, folder = verbs.folder()](const DebugWords& words) -> DebugAnswer {
                   if (words.size() != 1) return std::unexpected(std::string("Name the picture: NAME.png."));
                   const ShowRun* run = shows.run();
                   if (run == nullptr) return std::unexpected(std::string("No show is playing."));
                   const auto frame = stripFrame(*run, controller);
                   if (!frame) return std::unexpected(std::string("The show's display draws nothing."));
                   const auto written = StageFrames::write(folder, words.front(), *frame);
                   if (!written) return std::unexpected(written.error());
                   return written->string();
               }});
}

} // namespace kobble::stage
