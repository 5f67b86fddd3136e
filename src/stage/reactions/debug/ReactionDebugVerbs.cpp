/*
 * Registers two debug commands: one starts a built-in reaction on the first visible pet and ends
 * it by timer, the other writes a picture of a display to a file. The reaction goes through the
 * ordinary startReaction, so it replaces a running one and can be refused like any other. Mistakes
 * in the words and failures come back as the unexpected side of the answer.
 */
#include "stage/reactions/debug/ReactionDebugVerbs.hpp"

#include "core/codec/EnumIds.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/StageFrames.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/reactions/StageReactionsLive.hpp"

#include <charconv>
#include <cmath>

namespace kobble::stage {
namespace {

// Shorter than StageReactionsLive::freezeAfter, so a run without SECONDS ends before the freeze;
// ask for more than 30 to see it.
constexpr double defaultSeconds = 20;
// The error text for SECONDS repeats this limit, so change both.
constexpr double longestSeconds = 600;
constexpr double cardOffset = 200;

// The whole word must be a number: "0.5" and "600" pass, while "20s", "0", "-3", "inf", "nan" and
// "601" give nothing.
std::optional<double> secondsIn(const std::string& word) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seconds);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(seconds) || seconds <= 0 ||
        seconds > longestSeconds)
        return std::nullopt;
    return seconds;
}

// A reaction that has frozen is still reported as playing, because its record remains.
std::string playing(const StageReactionsLive& reactions) {
    const auto& running = reactions.reaction();
    return running ? "Playing " + std::string(core::enumId(running->kind)) + "." : "No reaction.";
}

// The bottom middle of the first display a pet in view stands on, else of the first display.
std::optional<std::pair<QPointF, DisplayID>> displayBottom(const StageController& stage) {
    const auto& displays = stage.displays();
    if (displays.empty()) return std::nullopt;
    const DisplayInfo* chosen = &displays.front();
    for (const DisplayInfo& display : displays)
        if (std::ranges::any_of(stage.actors(), [&](const auto& e) { return !e.second->hidden && e.second->display == display.id; })) {
            chosen = &display;
            break;
        }
    const QRectF frame = chosen->frame;
    return std::pair{QPointF(frame.center().x(), chosen->groundY(frame.center().x())), chosen->id};
}

constexpr double frameZida = 200; // pet sizes each way: the whole display, as far as it reaches

} // namespace

void addReactionDebugVerbs(core::debug::DebugVerbs& verbs, StageReactionsLive& reactions, StageController& stage,
                           StageClock& clock) {
    verbs.add({"reaction", "reaction [KIND [SECONDS [SIGN...]]]   an alert reaction on the first pet in view; alone: which plays",
               [&reactions, &stage, &clock](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (words.empty()) return playing(reactions);
                   const auto kind = core::enumFromId<AlertReaction>(words[0]);
                   if (!kind) return std::unexpected("Name one of the 25 reactions, as \"shiver\" or \"packBag\".");
                   // A missing word takes the default, while a word that can't be read stays empty
                   // and becomes an error.
                   const auto seconds = words.size() > 1 ? secondsIn(words[1]) : std::optional(defaultSeconds);
                   if (!seconds) return std::unexpected("SECONDS is a number above 0 and at most 600.");
                   std::optional<std::string> sign;
                   // The remaining words are joined with single spaces. With none the sign stays
                   // empty and no board is placed.
                   for (std::size_t i = 2; i < words.size(); ++i) sign = (sign ? *sign + " " : "") + words[i];
                   const auto first = std::ranges::find_if(stage.actors(), [](const auto& entry) { return !entry.second->hidden; });
                   if (first == stage.actors().end()) return std::unexpected("No pet in view.");
                   const core::Uuid pet = first->first;
                   // The empty last field means no content motion, so the built-in choreography
                   // plays. There need be no card: the pet just turns to a point on its right.
                   reactions.startReaction(pet, AlertLook{*kind, sign, "#3E63DD", std::nullopt},
                                           first->second->position.x() + cardOffset);
                   // startReaction returns nothing, so this is how a refusal shows. Passing it
                   // also proves that reaction() holds a value for the next line.
                   if (reactions.reactingPet() != pet) return std::unexpected("That pet is busy; try again.");
                   const auto serial = reactions.reaction()->serial;
                   const std::weak_ptr<int> alive = stage.lifetime();
                   // The lifetime token is tested before reactions is touched, so the order of the
                   // conditions matters. The serial keeps this timer from cutting short a reaction
                   // started later.
                   clock.after(*seconds, [&reactions, alive, serial] {
                       if (alive.lock() && reactions.reaction() && reactions.reaction()->serial == serial)
                           reactions.stopReaction();
                   });
                   return playing(reactions);
               }});
    verbs.add({"display-frame", "display-frame NAME.png   a picture of the display where the pets stand",
               [&stage, folder = verbs.folder()](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (words.size() != 1) return std::unexpected(std::string("Name the picture: NAME.png."));
                   const auto at = displayBottom(stage);
                   // No display and no image both end in the same answer below.
                   const auto image = at ? StageFrames(stage).frameImage(at->first, at->second, frameZida, frameZida)
                                         : std::nullopt;
                   if (!image) return std::unexpected(std::string("The stage drew nothing."));
                   const auto written = StageFrames::write(folder, words.front(), *image);
                   if (!written) return std::unexpected(written.error());
                   return written->string();
               }});
}

} // namespace kobble::stage
