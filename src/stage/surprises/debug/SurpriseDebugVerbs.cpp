/*
 * Adds the debug verbs that start a surprise by hand and report on the running one. Starting one
 * looks it up in the catalog, pairs its roles with the pets that are out, and hands the finished
 * instance to the surprise stage. The other two verbs only read that stage. The verbs hold it by
 * reference, so it must outlive them. Bad input comes back as an unexpected value with a text to
 * show.
 */
#include "stage/surprises/debug/SurpriseDebugVerbs.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/CardButton.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/surprises/SurpriseStage.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace kobble::stage {
namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

// The roles the script names, "a" and "b" first, then in the order its steps bring them on.
std::vector<std::string> rolesOf(const content::SurpriseDefinition& definition) {
    // These two lead even if no step names them, so the first two free pets get them. Steps that
    // name "c" and then "a" give a, b, c.
    std::vector<std::string> roles{"a", "b"};
    // Skips absent roles and ones already listed, so each role is cast once.
    const auto add = [&roles](const std::optional<std::string>& role) {
        if (role && std::ranges::find(roles, *role) == roles.end()) roles.push_back(*role);
    };
    for (const content::SurpriseStep& step : definition.steps) {
        add(step.actor);
        add(step.target);
        for (const std::string& member : step.group.value_or(std::vector<std::string>{}))
            add(member);
    }
    return roles;
}

DebugAnswer play(SurpriseStage& surprises, DebugWords words) {
    // The flag may stand before or after the id. It is removed from this function's own copy of
    // the words, so that exactly one word must remain below.
    const auto choices = std::ranges::find(words, "--choices");
    const bool stepIn = choices != words.end();
    if (stepIn) words.erase(choices);
    const auto catalog = surprises.catalog();
    // The count is checked before the first word is read, as an empty list has none. A missing
    // catalog, a wrong count and an unknown id all lead to the same answer.
    const content::SurpriseDefinition* definition =
        catalog && words.size() == 1 ? catalog->surprise(words.front()) : nullptr;
    if (!definition) return std::unexpected(std::string("Name one surprise of the catalog, such as fight."));
    const StageController& stage = surprises.controller();
    std::vector<const PetActor*> free;
    // The order of the stage's actors decides who gets which role. Hidden pets and outsiders are
    // passed over.
    for (const auto& [id, actor] : stage.actors())
        if (!actor->hidden && !actor->isOutsider) free.push_back(actor.get());
    if (free.empty()) return std::unexpected(std::string("No pet is out on the stage."));
    brain::SurpriseInstance instance{.id = core::Uuid::random(), .type = definition->id,
                                     .startedAt = surprises.now(), .duration = definition->duration};
    std::string cast;
    const auto roles = rolesOf(*definition);
    // Pairing stops at the shorter list: three roles and two pets leave the third role uncast, and
    // surplus pets get no role.
    for (std::size_t i = 0; i < roles.size() && i < free.size(); ++i) {
        instance.roles[roles[i]] = free[i]->pet.id;
        cast += fmt::format("{}{} is {}", cast.empty() ? "" : ", ", free[i]->pet.name, roles[i]);
    }
    // Only this surprise is given a coat here.
    if (definition->id == "rareSpawn") instance.rareCoat = "cat.golden";
    if (stepIn)
        surprises.play(instance, *definition, std::nullopt, true);
    else
        surprises.playSurprise(instance, *definition, std::nullopt);
    return fmt::format("Playing {}: {}.", definition->id, cast);
}

DebugAnswer card(const SurpriseStage& surprises) {
    // No card, and a card whose button has no place on the desktop, give the same answer.
    // Otherwise the reply is x and y as whole numbers with a space between, such as "812 440".
    const OverlayItem* item = surprises.choiceCardItem();
    const auto desktop = item ? cardButtonOnDesktop(surprises.controller(), *item) : std::nullopt;
    if (!desktop) return std::unexpected(std::string("No choice card is on show."));
    return fmt::format("{:.0f} {:.0f}", desktop->x(), desktop->y());
}

// The running surprise and its cast by name: "fight: Momo is a, Bo is b".
DebugAnswer status(const SurpriseStage& surprises) {
    const SurpriseRun* run = surprises.run();
    if (run == nullptr) return std::string("No surprise is running.");
    std::string cast;
    for (const auto& [role, pet] : run->instance.roles) {
        // A cast pet may no longer be on the stage. Its id then stands in for its name, so the
        // role is still listed.
        const PetActor* actor = surprises.controller().actor(pet);
        cast += fmt::format("{}{} is {}", cast.empty() ? "" : ", ", actor ? actor->pet.name : pet.text(), role);
    }
    return fmt::format("{}: {}", run->instance.type, cast.empty() ? "nobody" : cast);
}

} // namespace

void addSurpriseDebugVerbs(core::debug::DebugVerbs& verbs, SurpriseStage& surprises) {
    verbs.add({"surprise", "surprise ID [--choices]   the free pets play a surprise of the catalog; --choices offers its choices as stepping in does",
               [&surprises](const DebugWords& words) { return play(surprises, words); }});
    verbs.add({"surprise-status", "surprise-status   the running surprise and who plays which part",
               [&surprises](const DebugWords& words) -> DebugAnswer {
                   // This verb takes no words, so a stray one is refused and named in the answer.
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return status(surprises);
               }});
    verbs.add({"surprise-card", "surprise-card   where the running surprise's first choice is, in desktop pixels",
               [&surprises](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return card(surprises);
               }});
}

} // namespace kobble::stage
