/*
 * Answers debug verbs that tell what trouble and giggles scenes are doing, start a chase, and
 * picture the stage. Each handler first checks its words, then calls a helper that reads the live
 * stage and returns text, or an error through std::unexpected. The chase verb acts on the running
 * stage, while the frame verb writes a picture to the debug folder. The handlers hold the stage
 * objects by reference, so those objects must outlive the verbs registered here.
 */
#include "stage/trouble/debug/TroubleDebugVerbs.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/PressedPet.hpp"
#include "stage/debug/StageFrames.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/moments/SurpriseRun.hpp"
#include "stage/surprises/SurpriseStage.hpp"
#include "stage/trouble/giggles/GigglesState.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/trouble/StageTroubleLive.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

// Each move is closed by a semicolon, so moves "a" and "b" give "trouble: a; b;". A running scene
// without moves gives just "trouble:".
std::string status(const StageTroubleLive& trouble) {
    if (!trouble.troubleRunning()) return "No trouble.";
    std::string text = "trouble:";
    for (const std::string& move : trouble.debugTroubleMoves()) text += " " + move + ";";
    return text;
}

// The first two free pets by name, on one display and one surface or about one height, that chase.
DebugAnswer startChase(StageTroubleLive& trouble, StageChases& chases, const StageController& stage,
                       core::Date now) {
    // The gap is forgotten before the checks below, so it is gone even when the answer is an
    // error.
    trouble.debugResetTroubleGap();
    std::vector<const PetActor*> free;
    // A pet counts as free when it is in view, stands on a surface, is not holding or stationed,
    // is not keeping apart, and passes canJoinProject().
    for (const auto& [id, actor] : stage.actors())
        if (!actor->hidden && actor->surfaceID && !actor->isHolding && !actor->isStationed &&
            !(actor->pet.simmer && actor->pet.simmer->isApart(now)) && canJoinProject(*actor, now))
            free.push_back(actor.get());
    // The chase takes two pets; the third is there so that somebody is left to look on.
    if (free.size() < 3) return std::unexpected(std::string("Need three pets out."));
    // Sorting by name makes the chosen pair independent of the order of the actor map; pets with
    // equal names keep that order.
    std::ranges::stable_sort(free, {}, [](const PetActor* p) { return p->pet.name; });
    const double s = stage.pointSize();
    // Both directions of a pair are tried: with pets A, B and C the order is A-B, A-C, B-A, B-C
    // and so on, until startChase() accepts one.
    for (const PetActor* a : free)
        for (const PetActor* b : free) {
            if (a == b || a->display != b->display) continue;
            // On different surfaces the heights must differ by less than one pet size: at size 100
            // a difference of 99 passes and 100 does not.
            if (a->surfaceID != b->surfaceID && std::abs(a->position.y() - b->position.y()) >= s) continue;
            if (chases.startChase(a->pet.id, b->pet.id)) return a->pet.name + " chases " + b->pet.name + ".";
        }
    return std::unexpected(std::string("No two pets in reach of each other."));
}

// Shame is looked up before laughter because a caught pet stays in `shamed` after its return, so
// it is told as "back" and not as "calm". The calm answer covers a pet that neither laughs nor was
// caught once the whispering is over.
const char* doing(const GigglesState& state, const core::Uuid& pet) {
    if (const auto shame = state.shamed.find(pet); shame != state.shamed.end()) {
        switch (shame->second) {
        case GigglesState::Shame::running: return "running";
        case GigglesState::Shame::hiding: return "hiding";
        case GigglesState::Shame::returning: return "returning";
        case GigglesState::Shame::back: return "back";
        }
    }
    if (state.laughing.contains(pet)) return "laughing";
    return state.phase == GigglesState::Phase::whispering ? "whispering" : "calm";
}

// "812 1040": a point in desktop pixels as the verb tells it.
std::string point(QPointF at) { return std::to_string(std::lround(at.x())) + " " + std::to_string(std::lround(at.y())); }

// A missing run or a run without giggles is an ordinary answer, not an error. Members whose actor
// is gone are left out, so the text is empty when none remain.
DebugAnswer giggles(const SurpriseStage& surprises, const StageController& stage) {
    const SurpriseRun* run = surprises.run();
    if (!run || !run->giggles) return std::string("No giggles.");
    std::string text;
    for (const core::Uuid& id : run->giggles->members) {
        const PetActor* pet = stage.actor(id);
        if (!pet) continue;
        const QPointF at = stage.space().toDesktop(pet->position);
        text += (text.empty() ? "" : "; ") + pet->pet.name + " " + doing(*run->giggles, id) + " at " + point(at);
        if (const auto free = uncoveredPoint(stage, *pet)) text += ", free at " + point(*free);
        if (underThePointer(stage, *pet)) text += ", under the pointer";
    }
    return text;
}

} // namespace

void addGigglesDebugVerbs(core::debug::DebugVerbs& verbs, const SurpriseStage& surprises,
                          const StageController& stage) {
    verbs.add({"giggles", "giggles   what each pet of the giggles does, where it is and where a press lands on it, in desktop pixels, and whether the pointer is on it",
               [&surprises, &stage](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return giggles(surprises, stage);
               }});
}

std::expected<std::filesystem::path, std::string>
renderWideFrame(const StageController& stage, const core::debug::DebugFolder& folder, std::string_view name) {
    // The first visible actor in map order fixes the display; visible pets on other displays are
    // left out of the measurement.
    std::optional<DisplayID> display;
    std::vector<QPointF> at;
    for (const auto& [id, actor] : stage.actors()) {
        if (actor->hidden) continue;
        if (!display) display = actor->display;
        if (actor->display == *display) at.push_back(actor->position);
    }
    if (!display) return std::unexpected(std::string("No pet in view to frame."));
    // The pass that sets `display` also adds that pet's position, so `at` holds at least one point
    // here, which minmax needs.
    const auto [left, right] = std::ranges::minmax(at, {}, &QPointF::x);
    const auto [low, high] = std::ranges::minmax(at, {}, &QPointF::y);
    const double s = stage.pointSize();
    // Margins are added before the limits apply: pets 10 sizes apart give a width of 15, a lone
    // pet gives 5 and is raised to 12, and a spread of 40 is cut to 30, so the outermost pets can
    // fall outside the picture. A lone pet's height of 3.5 is likewise raised to 5.
    const double width = std::clamp((right.x() - left.x()) / s + 5, 12.0, 30.0);
    const double height = std::clamp((high.y() - low.y()) / s + 3.5, 5.0, 12.0);
    const auto image =
        StageFrames(stage).frameImage(QPointF((left.x() + right.x()) / 2, low.y()), *display, width, height);
    if (!image) return std::unexpected(std::string("The stage drew nothing there."));
    return StageFrames::write(folder, name, *image);
}

void addTroubleDebugVerbs(core::debug::DebugVerbs& verbs, StageTroubleLive& trouble, StageChases& chases,
                          StageController& stage, const StageClock& clock) {
    verbs.add({"trouble", "trouble   what the onlookers of the running trouble do",
               [&trouble](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return status(trouble);
               }});
    // The clock is read when the verb runs, not when it is added, so the test for pets keeping
    // apart uses the current time.
    verbs.add({"trouble-chase", "trouble-chase   a chase with onlookers between the first two pets in reach",
               [&trouble, &chases, &stage, &clock](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return startChase(trouble, chases, stage, clock.now());
               }});
    // The handler keeps its own copy of the folder, taken while the verb is added, whereas the
    // stage is held by reference.
    verbs.add({"trouble-frame", "trouble-frame NAME.png   a picture of every pet on the first pet's display",
               [&stage, folder = verbs.folder()](const DebugWords& words) -> DebugAnswer {
                   if (words.size() != 1) return std::unexpected(std::string("Name the picture: NAME.png."));
                   const auto written = renderWideFrame(stage, folder, words.front());
                   if (!written) return std::unexpected(written.error());
                   return written->string();
               }});
}

} // namespace kobble::stage
