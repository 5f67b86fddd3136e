/*
 * Picks pets, claims and project runs out of the live stage and feeds them to the stage's own
 * methods, which may still turn the request down. Wherever a pet is needed, the first match in the
 * order of the controller's actors is taken. intrude depends on an existing claim, and claimWindow
 * brings one about only once its pet has arrived and planted the flag. status and
 * renderProjectFrame change nothing on the stage and show what came of the other calls.
 */
#include "stage/projects/debug/ProjectDebug.hpp"

#include "stage/controller/StageController.hpp"
#include "stage/debug/StageFrames.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/projects/StageProjectsLive.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace kobble::stage {

namespace {

// These are the same conditions checkWindowClaim sets for an owner, so a pet that passes here
// could also answer a visitor at that moment.
bool isReady(const PetActor& actor, core::Date now) {
    return !actor.hidden && actor.isAvailableForBehavior(now) && !actor.isHolding && !actor.isStationed &&
           !(actor.pet.simmer && actor.pet.simmer->isApart(now));
}

// What a pet is doing, in a word.
std::string_view modeName(const ActorMode& mode) {
    // The names must stand in the order of the alternatives in ActorMode::Variant, because index()
    // picks them. A new alternative without a name here would yield an empty string, and a changed
    // order would give wrong words without a compile error.
    static constexpr std::array<std::string_view, std::variant_size_v<ActorMode::Variant>> names{
        "sitting",  "walking",  "hopping",  "napping",      "looking", "chasing",  "offscreen",
        "climbing", "swinging", "teetering", "edgeHanging", "dizzy",   "flying",   "idle",
        "falling",  "dragged",  "peeking",  "scripted",     "boxed",   "wallClimb"};
    return names[mode.index()];
}

} // namespace

// Only references are kept, so all the objects passed in must outlive this one.
ProjectDebug::ProjectDebug(StageController& controller, StageProjectsLive& projects, StageWorld& world,
                           StageHooks& hooks, StageClock& clock)
    : controller_(controller), projects_(projects), world_(world), hooks_(hooks), clock_(clock) {}

ProjectDebug::~ProjectDebug() = default;

// Looks for a builder in two passes, and records a refusal if both find nobody.
void ProjectDebug::startProject(const std::optional<std::string>& kind, bool fast) {
    const auto at = clock_.now();
    PetActor* builder = nullptr;
    for (const auto& [id, actor] : controller_.actors())
        if (isReady(*actor, at) && canJoinProject(*actor, at)) {
            builder = actor.get();
            break;
        }
    // The second pass drops the isReady test and accepts a busy pet, as long as canJoinProject
    // allows it.
    if (!builder)
        for (const auto& [id, actor] : controller_.actors())
            if (canJoinProject(*actor, at)) {
                builder = actor.get();
                break;
            }
    if (builder) {
        (void)projects_.startProject(*builder, kind, fast ? 0.7 : 5.5); // a refusal leaves its reason
        return;
    }
    // The refusal lists each pet with its mode, for instance "Pip napping, Dot dragged hidden", so
    // status can show why nobody was free.
    std::vector<std::string> entries;
    for (const auto& [id, actor] : controller_.actors())
        entries.push_back(fmt::format("{} {}{}", actor->pet.name, modeName(actor->mode), actor->hidden ? " hidden" : ""));
    projects_.noteRefusal(fmt::format("no pet free to build: {}", fmt::join(entries, ", ")));
}

void ProjectDebug::claimWindow() {
    const auto at = clock_.now();
    for (const auto& [id, actor] : controller_.actors()) {
        // An owner is passed over because StageProjectsLive::claimWindow would only make it sit
        // down, and the request would be spent without a new claim.
        const bool owns = std::ranges::any_of(projects_.claims(), [&](const auto& c) { return c.second.owner == id; });
        if (isReady(*actor, at) && !owns) {
            projects_.claimWindow(*actor);
            return;
        }
    }
}

// Sends a pet that isn't the owner to the first claim in the map and forces the given outcome on
// arrival. Without a claim, a listed window top or a ready pet, nothing happens.
void ProjectDebug::intrude(brain::WindowWelcome outcome) {
    if (projects_.claims().empty()) return;
    // These references point into the claims map and are used only before the walk starts; the
    // callback takes the pet's ID and the outcome by value.
    const auto& [window, claim] = *projects_.claims().begin();
    const auto& surfaces = controller_.surfaces();
    const auto top = std::ranges::find_if(surfaces, [&](const Surface& surface) {
        return surface.windowID == window && surface.kind == Surface::Kind::windowTop;
    });
    if (top == surfaces.end()) return;
    const auto at = clock_.now();
    PetActor* intruder = nullptr;
    // The owner is left out because checkWindowClaim ignores an owner on its own window.
    for (const auto& [id, actor] : controller_.actors())
        if (id != claim.owner && isReady(*actor, at)) {
            intruder = actor.get();
            break;
        }
    if (!intruder) return;
    const double s = controller_.pointSize();
    const double m = 0.4 * s;
    // Aims two sizes to the right of the flag. With s at 100, a window edge at 500 and an offset
    // of 30, that is 730, held 40 inside the ends of the top. A top too narrow for both margins
    // uses its middle, which also keeps the clamp's bounds in order.
    const double x = top->width() > 2 * m
                         ? std::clamp(top->windowMinX.value_or(top->minX) + claim.offset + 2 * s, top->minX + m,
                                      top->maxX - m)
                         : top->minX + top->width() / 2;
    const core::Uuid pet = intruder->pet.id;
    std::weak_ptr<int> stage = controller_.lifetime();
    world_.go(*intruder, *top, x, std::nullopt, [this, stage, pet, outcome] {
        // The walk can end after the stage is gone, so its lifetime is tested before controller_
        // is touched.
        if (stage.expired()) return;
        if (PetActor* arrived = controller_.actor(pet)) projects_.checkWindowClaim(*arrived, outcome);
    });
}

// Both lookups come before the first change, so a call that returns nothing leaves the stage as it
// was.
std::optional<StagePoint> ProjectDebug::presentBelonging(std::string_view item, bool riding) {
    PetActor* pet = nullptr;
    for (const auto& [id, actor] : controller_.actors())
        if (!actor->hidden) {
            pet = actor.get();
            break;
        }
    StageBelongings& belongings = projects_.belongings();
    const auto* found = belongings.catalog() ? belongings.catalog()->item(item) : nullptr;
    if (!pet || !found) return std::nullopt;
    const BelongingProp prop{.item = std::string(item), .prop = found->prop, .how = found->how,
                             .color = found->color, .color2 = found->color2,
                             .condition = content::BelongingCondition::fine, .nitro = found->nitro.value_or(false)};
    // Only the sprites' alpha changes; the pets' hidden flags stay as they are, so other code
    // still counts these pets as out.
    for (const auto& [id, actor] : controller_.actors())
        if (actor.get() != pet) actor->sprite->setAlpha(0);
    pet->mode = mode::Scripted{};
    // Drops the callback of a walk still under way, so its ending can't disturb the scene.
    pet->arrive = nullptr;
    pet->facingLeft = false;
    // The facing is held by both the actor and its sprite, so both are set; the sprite is
    // refreshed only if it really had to turn.
    if (pet->sprite->facingLeft()) {
        pet->sprite->setFacingLeft(false);
        pet->sprite->refresh();
    }
    pet->sprite->setAlpha(1);
    belongings.setBorrowed({});
    // The IDs are copied first because remove changes the collection that the loop would otherwise
    // be walking through.
    std::vector<core::Uuid> parked;
    for (const auto& [id, ride] : belongings.parked()) parked.push_back(id);
    for (const auto& id : parked) belongings.parked().remove(id, false);
    belongings.stopMoving(*pet);
    // Clears what the pet holds before the new thing is applied, so the two don't appear together.
    belongings.applyBelonging(*pet, std::nullopt, BelongingMode::held);
    if (riding) {
        belongings.applyBelonging(*pet, prop, BelongingMode::riding);
        belongings.ridePose(*pet);
    } else {
        // A vehicle is parked as a ride of its own near the pet, while other things are attached
        // to the pet in parked mode.
        if (StageBelongings::isVehicle(prop))
            belongings.parked().parkNear(*pet, prop, std::nullopt);
        else
            belongings.applyBelonging(*pet, prop, BelongingMode::parked);
        pet->setPose(core::Pose::sit, clock_.now());
    }
    controller_.attach(*pet);
    return StagePoint{pet->position, pet->display};
}

std::optional<StagePoint> ProjectDebug::sceneCenter() const {
    if (!hooks_.surprises().surpriseRunning()) return std::nullopt;
    // The pet in the part is used even if it is hidden; only the fallback below asks for one that
    // is out.
    if (const auto lead = hooks_.surprises().surpriseRolePet("a"))
        if (const PetActor* actor = controller_.actor(*lead)) return StagePoint{actor->position, actor->display};
    for (const auto& [id, actor] : controller_.actors())
        if (!actor->hidden) return StagePoint{actor->position, actor->display};
    return std::nullopt;
}

std::string ProjectDebug::status() const {
    const auto& runs = projects_.runs();
    const std::size_t claims = projects_.claims().size();
    // A refusal is shown only while there are no runs, so an old reason doesn't mask a build in
    // progress.
    if (runs.empty() && !projects_.projectRefusal().empty())
        return fmt::format("no build: {}, claims {}", projects_.projectRefusal(), claims);
    std::vector<std::string> entries;
    // The first state that applies wins: a run that was both visited and wrecked is listed as
    // wrecked only.
    for (const auto& [id, run] : runs)
        entries.push_back(fmt::format("{} step {}{}", run.kind, run.step,
                                      run.wrecked   ? " wrecked"
                                      : run.visited ? " visited"
                                      : run.finished ? " done"
                                                     : ""));
    // Sorting makes the text independent of the order in which the runs are stored.
    std::ranges::sort(entries);
    return fmt::format("builds {}{}{}, claims {}", runs.size(), entries.empty() ? "" : ": ", fmt::join(entries, ", "),
                       claims);
}

std::expected<std::filesystem::path, std::string>
ProjectDebug::renderProjectFrame(const core::debug::DebugFolder& folder, std::string_view name) const {
    std::optional<StagePoint> at;
    const ProjectRun* newest = nullptr;
    // On equal start times the run met first stays the newest, because the comparison is strict.
    for (const auto& [id, run] : projects_.runs())
        if (!newest || run.started > newest->started) newest = &run;
    // If the project's surface no longer exists, at stays empty and the first pet out is framed
    // instead.
    if (newest)
        if (const Surface* surface = controller_.surfaceByID(newest->surfaceID))
            at = StagePoint{{newest->x, surface->y}, newest->display};
    // The loop has no break; the test of at makes sure that only the first pet out sets it, and
    // none does when a project was found.
    for (const auto& [id, actor] : controller_.actors())
        if (!at && !actor->hidden) at = StagePoint{actor->position, actor->display};
    if (!at) return std::unexpected(std::string("No project and no pet out to frame."));
    const auto image = StageFrames(controller_).frameImage(at->at, at->display, 16, 5);
    if (!image) return std::unexpected(std::string("The stage drew nothing there."));
    return StageFrames::write(folder, name, *image);
}

} // namespace kobble::stage
