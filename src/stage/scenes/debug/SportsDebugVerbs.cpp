/*
 * Registers three debug verbs that drive the sports scenes from typed words and answer with a
 * sentence or an error. The goal verb turns its options into a made-up `SportsMoment` and hands it
 * to `SportsStage`; the banner verb joins its words into one text for the trampoline act. The
 * status verb changes nothing: it reads whether a scene plays and searches the displays for a
 * fully opaque score bug. A test can therefore start a moment with one verb and poll with another.
 */
#include "stage/scenes/debug/SportsDebugVerbs.hpp"

#include "core/codec/EnumIds.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/scenes/SportsStage.hpp"

#include <fmt/format.h>

#include <map>

namespace kobble::stage {
namespace {

// Joins the ids of an enum's cases with commas for the error messages, so a new case shows up
// there by itself.
template <class E>
std::string names() {
    std::string joined;
    for (const E value : core::allCases<E>()) joined += (joined.empty() ? "" : ", ") + std::string(core::enumId(value));
    return joined;
}

// Starts from a complete default goal, lets the options replace single fields, then deals out the
// pets. The first bad option ends it with an error and no moment.
std::expected<SportsMoment, std::string> momentFrom(const core::debug::DebugWords& words,
                                                    const StageController& stage) {
    SportsMoment moment{.kind = SportsMoment::Kind::goal, .style = SportsMoment::Style::reenact,
                        .scoreline = "HOM 2-1 AWY", .sport = "soccer", .points = 1, .scoreWord = "GOAL!",
                        .player = "Player 9", .minute = "67'"};
    std::map<std::string, std::string> options;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        // Words are read in pairs, and a last word without a partner is refused before `words[i +
        // 1]` is read.
        if (i + 1 == words.size() || (words[i] != "--kind" && words[i] != "--style" && words[i] != "--sport"))
            return std::unexpected("Usage: goal [--kind K] [--style S] [--sport S].");
        // An option given twice keeps its last value.
        options[words[i]] = words[i + 1];
    }
    if (options.contains("--kind")) {
        const auto kind = core::enumFromId<SportsMoment::Kind>(options["--kind"]);
        if (!kind) return std::unexpected("Name a kind: " + names<SportsMoment::Kind>() + ".");
        moment.kind = *kind;
    }
    if (options.contains("--style")) {
        const auto style = core::enumFromId<SportsMoment::Style>(options["--style"]);
        if (!style) return std::unexpected("Name a style: " + names<SportsMoment::Style>() + ".");
        moment.style = *style;
    }
    // The sport is taken as typed, unlike the kind and the style, which must match an enum id.
    if (options.contains("--sport")) moment.sport = options["--sport"];
    if (moment.sport == "americanFootball") moment.points = 7;
    // Pets go to the two sides in turn, in the order of the actor map. Three pets give two happy
    // and one sad; a single pet leaves the sad side empty.
    bool home = true;
    for (const auto& [pet, actor] : stage.actors()) {
        (home ? moment.happy : moment.sad).insert(pet);
        home = !home;
    }
    moment.team = TeamLook{.tla = "HOM", .primary = "#1D4FB8", .secondary = "#FFD23F",
                           .routine = routineForTeam("Home Town")};
    return moment;
}

// Where the score bug's top left is, in desktop pixels, while one is up and not yet fading.
std::optional<QPointF> scoreBugOnDesktop(const StageController& stage) {
    for (const DisplayInfo& display : stage.displays()) {
        const auto shown = stage.scene(display.id);
        // A display without a scene is passed over and the search goes on with the next.
        if (!shown) continue;
        const auto bug = shown->overlay().childNamed(SportsStage::scoreBugName);
        // Only full opacity counts, so a bug that is fading in either direction is reported as not
        // up. The bug's position is relative to the display, so the frame's origin is added before
        // the conversion to desktop pixels.
        if (bug && bug->alpha() == 1) return stage.space().toDesktop(display.frame.topLeft() + bug->position());
    }
    return std::nullopt;
}

// "A sports scene plays; the score bug is up at 18 14." A test waits for these before it looks.
std::string sportsStatus(const SportsStage& sports, const StageController& stage) {
    const std::string scene = sports.scene() ? "A sports scene plays" : "No sports scene plays";
    const auto bug = scoreBugOnDesktop(stage);
    if (!bug) return scene + "; no score bug is up.";
    return fmt::format("{}; the score bug is up at {:.0f} {:.0f}.", scene, bug->x(), bug->y());
}

} // namespace

// The handlers keep references to `sports` and `stage`, so both must outlive the registered verbs.
void addSportsDebugVerbs(core::debug::DebugVerbs& verbs, SportsStage& sports, const StageController& stage) {
    verbs.add({"goal",
               "goal [--kind K] [--style S] [--sport S]   the pets on the stage play a moment of a match",
               [&sports, &stage](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   const auto moment = momentFrom(words, stage);
                   if (!moment) return std::unexpected(moment.error());
                   // A refusal becomes an error. An accepted moment may still have no scene yet,
                   // and the answer below then says that it waits.
                   if (!sports.playSportsMoment(*moment))
                       return std::unexpected(std::string("The stage plays no sports moment now (hidden or Reduce Motion)."));
                   return std::string(sports.scene() ? "A sports moment plays." : "The sports moment waits its turn.");
               }});
    verbs.add({"sports-status", "sports-status   whether a sports scene plays, and where the score bug is up",
               [&sports, &stage](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   // The verb takes no words, and the error names the first one it was given.
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return sportsStatus(sports, stage);
               }});
    verbs.add({"banner", "banner TEXT   pets jump from a trampoline holding up the words",
               [&sports, &stage](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   std::string text;
                   // Rejoined with single spaces, with none before the first word.
                   for (const std::string& word : words)
                       text += (text.empty() ? "" : " ") + word;
                   const auto& displays = stage.displays();
                   // Must come before `displays.front()`, which needs a list that is not empty.
                   if (displays.empty()) return std::unexpected(std::string("No display shows the stage."));
                   // No pet is preferred and no accent is set.
                   if (!sports.trampolineBanner(text, std::nullopt, displays.front(), std::nullopt))
                       return std::unexpected(std::string("The banner needs two to seven words and a pet free to jump."));
                   return "The trampoline holds up: " + text + ".";
               }});
}

} // namespace kobble::stage
