#include "platform/stage/debug/StageDebugVerbs.hpp"

#include "platform/stage/StageCore.hpp"
#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/cards/StageCards.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/DesktopFrame.hpp"
#include "stage/cards/debug/BoxDebugVerbs.hpp"
#include "stage/cards/debug/HelperCardDebugVerbs.hpp"
#include "stage/cases/debug/CaseDebugVerbs.hpp"
#include "stage/chases/debug/ChaseDebug.hpp"
#include "stage/chases/debug/ChaseDebugVerbs.hpp"
#include "stage/extras/StageExtrasLive.hpp"
#include "stage/live/StageMomentsLive.hpp"
#include "stage/menus/debug/MenuCardDebugVerbs.hpp"
#include "stage/extras/debug/TumbleDebugVerbs.hpp"
#include "stage/island/debug/IslandDebugVerbs.hpp"
#include "stage/opps/debug/OppDebugVerbs.hpp"
#include "stage/projects/debug/ProjectDebug.hpp"
#include "stage/projects/debug/ProjectDebugVerbs.hpp"
#include "stage/reactions/debug/CourierMarkDebugVerbs.hpp"
#include "stage/reactions/debug/ReactionDebugVerbs.hpp"
#include "stage/replay/debug/MomentDebugVerbs.hpp"
#include "stage/scenes/debug/SportsDebugVerbs.hpp"
#include "stage/scenes/matchday/debug/MatchdayDebugVerbs.hpp"
#include "stage/shows/debug/ShowDebugVerbs.hpp"
#include "stage/speech/debug/SpeechDebugVerbs.hpp"
#include "stage/surprises/debug/SurpriseDebugVerbs.hpp"
#include "stage/trouble/debug/TroubleDebugVerbs.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

namespace kobble::platform {
namespace {

// What a test clicks stays where it is: the pets, visitors and cards wait, and nothing ends by
// itself, while the stage still draws and takes the pointer.
void addHoldDebugVerb(core::debug::DebugVerbs& verbs, QtStageClock& clock) {
    verbs.add({"hold", "hold [off]   the stage's time stands still until hold off; clicks still land",
               [&clock](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (words.size() > 1 || (words.size() == 1 && words[0] != "off"))
                       return std::unexpected("Say hold, or hold off.");
                   if (words.empty()) {
                       clock.hold();
                       return "The stage is held.";
                   }
                   clock.letGo();
                   return "The stage goes on.";
               }});
}

// What a test needs the stage's time to pass for (a show to its end, a card's stay) passes at once,
// at any load: the stage runs through it in steps, and the next frame shows where it got to.
void addMoveOnDebugVerb(core::debug::DebugVerbs& verbs, StageCore& stage) {
    constexpr double longest = 600;
    verbs.add({"move-on", "move-on SECONDS   the stage's time moves on at once, as if it had run that long (at most 600)",
               [&stage](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   double seconds = 0;
                   const std::string word = words.size() == 1 ? words[0] : std::string();
                   const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seconds);
                   if (words.size() != 1 || error != std::errc() || end != word.data() + word.size() ||
                       !std::isfinite(seconds) || seconds <= 0 || seconds > longest)
                       return std::unexpected("Say move-on SECONDS, a number above 0 and at most 600.");
                   stage.moveOn(seconds);
                   return fmt::format("The stage's time moved on {:g} s.", seconds);
               }});
}

// The stage holds itself the moment the pet bringing the next helper card comes to it, so a test
// sees the pet there before the card's reaction or a walk takes it on.
void addHoldWhenBroughtDebugVerb(core::debug::DebugVerbs& verbs, stage::StageCards& cards, QtStageClock& clock) {
    const auto armed = std::make_shared<bool>(false);
    // Once the card's own slide is over too, on the card's time: a hold at once would freeze it
    // midway where its pet stood by already.
    cards.brought = [armed, &cards, &clock] {
        if (!std::exchange(*armed, false) || !cards.card()) return;
        using scene::Action;
        cards.card()->item->hosting->run(Action::sequence(
            {Action::wait(stage::StageCards::slideSeconds), Action::perform([&clock](scene::Node&) { clock.hold(); })}));
    };
    verbs.add({"hold-when-brought",
               "hold-when-brought   the stage holds once the pet bringing the next helper card has come to it",
               [armed](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (!words.empty()) return std::unexpected("Say hold-when-brought, with nothing after it.");
                   *armed = true;
                   return "The stage holds once the next card's pet has come to it.";
               }});
}

// What a measurement divides the program's time by: the frames run so far, how many of them
// showed a change, the pixels those sent, and the pet pictures made for them; then the pictures
// drawn ahead between frames, how many of those a frame showed, and what the picture cache holds.
void addFramesDebugVerb(core::debug::DebugVerbs& verbs, const StageCore& stage) {
    verbs.add({"frames", "frames   the frames the stage ran so far, how many of them showed a change, the pixels they sent, the pet pictures made, those drawn ahead and shown since, and those held",
               [&stage](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (!words.empty()) return std::unexpected("Say frames, with nothing after it.");
                   return std::to_string(stage.frames()) + " frames run, " +
                          std::to_string(stage.framesShown()) + " shown, " +
                          std::to_string(stage.pixelsSent()) + " pixels sent, " +
                          std::to_string(stage.picturesMade()) + " pet pictures made. " +
                          std::to_string(stage.pictures().drawnAhead()) + " drawn ahead (" +
                          std::to_string(stage.pictures().aheadShown()) + " of them shown since); " +
                          std::to_string(stage.pictures().count()) + " held in " +
                          std::to_string(stage.pictures().bytes()) + " bytes.";
               }});
}

// The pets standing still on a window's top, not passing over it on a climb or a jump: a test
// holds the stage once one does, then looks at the screen.
void addOnWindowsDebugVerb(core::debug::DebugVerbs& verbs, const stage::StageController& stage) {
    verbs.add({"on-windows", "on-windows   the pets standing on a window's top, and where, in desktop pixels",
               [&stage](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (!words.empty()) return std::unexpected("Say on-windows, with nothing after it.");
                   std::string said;
                   for (const auto& [id, actor] : stage.actors()) {
                       const stage::Surface* on = actor->surfaceID ? stage.surfaceByID(*actor->surfaceID) : nullptr;
                       if (!on || on->kind != stage::Surface::Kind::windowTop || actor->hidden ||
                           !stage::isOneOf<stage::mode::Sitting, stage::mode::Idle, stage::mode::Looking,
                                           stage::mode::Napping>(actor->mode))
                           continue;
                       const QPointF at = stage.space().toDesktop(actor->position);
                       said += fmt::format("{}{} stands on a window top at {:.0f} {:.0f}.", said.empty() ? "" : " ",
                                           actor->pet.name, at.x(), at.y());
                   }
                   return said.empty() ? std::string("No pet stands on a window top.") : said;
               }});
}

// Kobble's own windows as the stage last took them in, which it keeps the pets out of: a test
// waits until the stage knows a window where the desktop says it is.
void addOwnWindowsDebugVerb(core::debug::DebugVerbs& verbs, const stage::StageController& stage) {
    verbs.add({"own-windows", "own-windows   Kobble's own windows the stage keeps the pets out of, in desktop pixels",
               [&stage](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (!words.empty()) return std::unexpected("Say own-windows, with nothing after it.");
                   std::string said;
                   for (const QRectF& own : stage.ownWindows())
                       said += fmt::format("{}A window of Kobble's at {}.", said.empty() ? "" : " ",
                                           stage::describeFrame(stage.space().toDesktop(own)));
                   return said.empty() ? std::string("The stage knows no window of Kobble's.") : said;
               }});
}

// The size the pets are drawn at now, which a test waits for once the user has chosen another.
void addPetSizeDebugVerb(core::debug::DebugVerbs& verbs, const stage::StageController& stage) {
    verbs.add({"pet-size", "pet-size   the size the stage draws the pets at, and how many points tall that is",
               [&stage](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (!words.empty()) return std::unexpected("Say pet-size, with nothing after it.");
                   return fmt::format("The pets are {}, {:g} points tall.", core::enumId(stage.settings().petSize),
                                      stage.pointSize());
               }});
}

// Where each pet out on the stage is drawn (walking in, off the screen too), which a test finds on the screen and in what screen readers
// are told: "Miso at 700 1010 60x70. Tabs at 1200 1012 58x68."
void addPetsDebugVerb(core::debug::DebugVerbs& verbs, const stage::StageController& stage) {
    verbs.add({"pets", "pets   each pet out on the stage and where it is drawn, in desktop pixels",
               [&stage](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (!words.empty()) return std::unexpected("Say pets, with nothing after it.");
                   std::string said;
                   for (const auto& [id, actor] : stage.actors()) {
                       const auto at = stage::frameOnDesktop(stage, actor->display, actor->sprite->hitRect());
                       if (actor->hidden || stage.isHidden() || !at) continue;
                       said += fmt::format("{}{} at {}.", said.empty() ? "" : " ", actor->pet.name, stage::describeFrame(*at));
                   }
                   return said.empty() ? std::string("No pet is out.") : said;
               }});
}

} // namespace

void addStageDebugVerbs(core::debug::DebugVerbs& verbs, StageCore& stage) {
    addHoldDebugVerb(verbs, stage.clock());
    addMoveOnDebugVerb(verbs, stage);
    addFramesDebugVerb(verbs, stage);
    addOnWindowsDebugVerb(verbs, stage.controller());
    addOwnWindowsDebugVerb(verbs, stage.controller());
    addPetSizeDebugVerb(verbs, stage.controller());
    addPetsDebugVerb(verbs, stage.controller());
    addHoldWhenBroughtDebugVerb(verbs, stage.moments().cards(), stage.clock());
    stage::addProjectDebugVerbs(verbs, std::make_shared<stage::ProjectDebug>(stage.controller(), stage.projects(),
                                                                             stage.world(), stage.hooks(), stage.clock()));
    stage::addChaseDebugVerbs(verbs,
                              std::make_shared<stage::ChaseDebug>(stage.controller(), stage.chases(), stage.clock()));
    stage::addSurpriseDebugVerbs(verbs, stage.surprises());
    stage::addShowDebugVerbs(verbs, stage.shows(), stage.controller());
    stage::addSportsDebugVerbs(verbs, stage.sports(), stage.controller());
    stage::addTumbleDebugVerbs(verbs, stage.controller(), stage.extras().tumbles());
    stage::addOppDebugVerbs(verbs, stage.opps(), stage.controller());
    stage::addTroubleDebugVerbs(verbs, stage.trouble(), stage.hooks().chases(), stage.controller(), stage.clock());
    stage::addGigglesDebugVerbs(verbs, stage.surprises(), stage.controller());
    stage::addMatchdayDebugVerbs(verbs, stage.sports(), stage.controller());
    stage::addCaseDebugVerbs(verbs, stage.cases(), stage.controller());
    stage::addReactionDebugVerbs(verbs, stage.reactions(), stage.controller(), stage.clock());
    stage::addCourierMarkDebugVerbs(verbs, stage.controller());
    stage::addHelperCardDebugVerbs(verbs, stage.moments().cards(), stage.controller());
    stage::addMenuCardDebugVerbs(verbs, stage.menus(), stage.controller());
    stage::addBoxDebugVerbs(verbs, stage.controller());
    stage::addIslandDebugVerbs(verbs, stage.moments().island());
    stage::addMomentDebugVerbs(verbs, stage.moments().offers(), stage.controller(), stage.clock());
    stage::addSpeechDebugVerbs(verbs, stage.speech(), stage.controller());
}

} // namespace kobble::platform
