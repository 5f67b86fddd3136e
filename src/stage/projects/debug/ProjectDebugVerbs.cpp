/*
 * Registers the text commands that drive ProjectDebug by hand. Each handler checks its words first
 * and answers a malformed call with an error sentence, so ProjectDebug is reached only with a
 * usable number of words. The handlers that change the stage answer with status() read straight
 * after the call, while project-frame answers with the path of the picture it wrote.
 */
#include "stage/projects/debug/ProjectDebugVerbs.hpp"

#include "core/codec/EnumIds.hpp"
#include "stage/projects/debug/ProjectDebug.hpp"

#include <algorithm>

namespace kobble::stage {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

void addProjectDebugVerbs(core::debug::DebugVerbs& verbs, std::shared_ptr<ProjectDebug> debug) {
    verbs.add({"project", "project [KIND] [--fast]   a free pet starts a build", [debug](const DebugWords& words) -> DebugAnswer {
                   // `--fast` may stand anywhere and is filtered out before the count, so "--fast
                   // KIND" and "KIND --fast" both leave one kind. Any other word counts as a kind,
                   // even one that starts with dashes.
                   const bool fast = std::ranges::find(words, "--fast") != words.end();
                   std::vector<std::string> kinds;
                   std::ranges::copy_if(words, std::back_inserter(kinds), [](const std::string& w) { return w != "--fast"; });
                   if (kinds.size() > 1) return std::unexpected(std::string("Name one kind of build at most."));
                   debug->startProject(kinds.empty() ? std::nullopt : std::optional(kinds.front()), fast);
                   return debug->status();
               }});
    verbs.add({"claim-window", "claim-window   a free pet claims a window top", [debug](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   debug->claimWindow();
                   return debug->status();
               }});
    verbs.add({"intrude", "intrude welcome|watch|chaseOff   another pet comes to the claimed window",
               [debug](const DebugWords& words) -> DebugAnswer {
                   // A wrong number of words and an unknown id both end as nullopt, so one message
                   // covers the two. The size is tested first because front() on an empty list is
                   // undefined.
                   const auto outcome =
                       words.size() == 1 ? core::enumFromId<brain::WindowWelcome>(words.front()) : std::nullopt;
                   if (!outcome) return std::unexpected(std::string("Say welcome, watch or chaseOff."));
                   debug->intrude(*outcome);
                   return debug->status();
               }});
    verbs.add({"project-status", "project-status   the builds and the window claims",
               [debug](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return debug->status();
               }});
    // The folder is read once, at registration, and the handler keeps its own copy.
    verbs.add({"project-frame", "project-frame NAME.png   a picture of the newest build",
               [debug, folder = verbs.folder()](const DebugWords& words) -> DebugAnswer {
                   if (words.size() != 1) return std::unexpected(std::string("Name the picture: NAME.png."));
                   const auto written = debug->renderProjectFrame(folder, words.front());
                   if (!written) return std::unexpected(written.error());
                   return written->string();
               }});
}

} // namespace kobble::stage
