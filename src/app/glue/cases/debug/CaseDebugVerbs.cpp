/*
 * Adds the debug verb that checks a case scene's name and has the household's engine stage it.
 */
#include "app/glue/cases/debug/CaseDebugVerbs.hpp"

#include "app/model/AppModel.hpp"
#include "brain/justice/Justice.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

void addCaseDebugVerbs(core::debug::DebugVerbs& verbs, AppModel& model) {
    verbs.add({"case", "case SCENE   the first two pets out play a case scene, such as case.sent.timeout",
               [&model](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   // The count is tested first, so front() is never called on an empty list. The
                   // prefix keeps the verb to case scenes, even if the brain's test knows other
                   // names.
                   if (words.size() != 1 || !words.front().starts_with("case.") ||
                       !brain::justice::isTestSceneName(words.front()))
                       return std::unexpected(std::string("Name one case scene, such as case.sent.timeout."));
                   const std::string scene = words.front();
                   // The job holds its own copy of the name, so it does not depend on the words
                   // staying alive.
                   model.perform([scene](episodes::HouseholdEngine& engine) {
                       return engine.debugCaseScene(scene, std::nullopt, 0, 0, 0, 0, std::nullopt);
                   });
                   return "The household stages " + scene + ".";
               }});
}

} // namespace kobble::app
