/*
 * Lays out a guessing story as timed beats: an opening, questions, clues, a guess from a line-up
 * and the confession. The facts are gathered into one Case, and the beats that need it keep their
 * own copies. The lay functions append beats in the order they are called, so that order is the
 * story's order; what happens on stage sits in the lambdas. Which suspects are cleared follows
 * from the culprit already in the plan, so clues and ending agree.
 */
#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/stories/Stories.hpp"
#include "stage/shows/stories/StoryProps.hpp"
#include "stage/shows/stories/StoryStaging.hpp"

#include <algorithm>

namespace kobble::stage::stories {

namespace {

// The case as the piece works it out before the show: the plan has already decided the culprit.
struct Case {
    PetActor* detective = nullptr;
    std::vector<PetActor*> suspects;
    std::optional<core::Uuid> culprit;
    std::string treat;
    // Nobody can say it was the detective unless both are the same pet, or both are missing.
    bool detectiveDidIt() const {
        const std::optional<core::Uuid> detectiveID = detective ? std::optional(detective->pet.id) : std::nullopt;
        return detectiveID == culprit;
    }
    // With no culprit this is false for every suspect.
    bool isCulprit(const PetActor* pet) const { return culprit && pet->pet.id == *culprit; }
};

// Returns the suspects to rule out, in line-up order. With suspects A, B and C and culprit B, the
// innocents are A and C; C is dropped again, so A is cleared while B and C stay open. With only A
// and B, A is the sole innocent and is cleared, which leaves the culprit alone.
std::vector<PetActor*> cleared(const Case& c) {
    std::vector<PetActor*> others;
    for (PetActor* suspect : c.suspects)
        if (!c.isCulprit(suspect)) others.push_back(suspect);
    // One innocent stays under suspicion beside the culprit, unless the detective is the one.
    if (!c.detectiveDidIt() && others.size() >= 2) others.pop_back();
    return others;
}

void layQuestions(ShowDirector& director, const Case& c) {
    auto& timeline = director.timeline();
    const brain::ShowPlan& plan = director.run().plan;
    const auto alibis = plan.show.strings("alibiSays");
    for (std::size_t i = 0; i < c.suspects.size(); ++i) {
        // The suspect's roll picks the alibi; without a usable one, the first.
        const int* roll = games::entry(plan.rolls, static_cast<long long>(i));
        const std::string* rolled = roll != nullptr ? games::entry(alibis, *roll) : nullptr;
        const std::optional<std::string> alibi = rolled != nullptr ? std::optional(*rolled)
                                                 : alibis.empty()  ? std::nullopt
                                                                   : std::optional(alibis.front());
        timeline.beat(3, [&d = director, c, i, suspect = c.suspects[i], alibi] {
            // Suspects stand at 0.66 + 0.1 i, set in playWhodunit, so the detective stops 0.08
            // short of the one being asked: at 0.78 for the third, who is at 0.86. Change both
            // formulas together.
            d.walk(c.detective, 0.58 + 0.1 * static_cast<double>(i), 2.6);
            d.timeline().at(0.8, [&d, suspect, alibi] {
                d.panel(content::L("{name}'s story", {{"name", suspect->pet.name}}), alibi);
                if (alibi) d.say(suspect, *alibi);
            });
        });
        if (!plan.full) continue;
        timeline.beat(3, [&d = director, c, suspect = c.suspects[i]] {
            d.sayAny(c.detective, "questionSays");
            d.timeline().at(1.4, [&d, suspect] {
                d.sayAny(suspect, "answerSays");
                d.wiggle(suspect, 3, 0.14);
            });
        });
    }
}

void layClues(ShowDirector& director, const Case& c) {
    auto& timeline = director.timeline();
    const brain::ShowPlan& plan = director.run().plan;
    const auto ruleOuts = plan.show.strings("ruleOuts");
    const auto innocent = cleared(c);
    for (std::size_t j = 0; j < innocent.size(); ++j) {
        // The seed picks where in the list to start, and each further clue takes the next entry.
        // With seed 10 and four entries the start is 10 % 7 = 3, so three clues use entries 3, 0
        // and 1. A text repeats only when there are more clues than entries.
        const std::optional<std::string> clue =
            ruleOuts.empty() ? std::nullopt : std::optional(ruleOuts[(j + plan.seed % 7) % ruleOuts.size()]);
        timeline.beat(3.2, [&d = director, c, j, clue, suspect = innocent[j]] {
            d.panel(content::L("Clue {n}", {{"n", content::LN(j + 1)}}),
                    clue ? std::optional(content::LP(*clue, {{"name", suspect->pet.name}})) : std::nullopt);
            d.lean(c.detective, true);
            d.stage().emote(suspect->pet.id, core::Mood::happy, 3);
        });
    }
    std::vector<core::Uuid> remaining;
    // What is left is the culprit, if among the suspects, plus any innocent that cleared held
    // back. Ids are kept here, and the names are looked up when the beat plays.
    for (PetActor* suspect : c.suspects)
        if (std::ranges::find(innocent, suspect) == innocent.end()) remaining.push_back(suspect->pet.id);
    timeline.beat(3.4, [&d = director, c, remaining] {
        d.panel(content::L("The story so far"), remaining.empty() ? content::L("Every suspect has been cleared. Hmm…")
                                                                   : content::L("Still suspects: {names}", {{"names", d.names(remaining)}}));
        d.walk(c.detective, 0.3, 2.6);
        d.timeline().at(1.6, [&d, c] { posed(d, c.detective, core::Pose::stretch); });
    });
}

void layReveal(ShowDirector& director, const Case& c) {
    auto& timeline = director.timeline();
    std::vector<scene::ShowPanelOption> lineUp;
    // The option ids have the same text form as right, so a guess can be compared as a string. The
    // detective is offered too, since the plan may have made the detective the culprit.
    if (c.detective != nullptr) lineUp.push_back({c.detective->pet.id.text(), c.detective->pet.name});
    for (PetActor* suspect : c.suspects) lineUp.push_back({suspect->pet.id.text(), suspect->pet.name});
    const std::string right = c.culprit ? c.culprit->text() : std::string();
    timeline.beat(director.run().plan.full ? 6 : 4.5, [&d = director, c, lineUp, right] {
        // The guess comes back through a callback that can run after this beat, so it tests the
        // lifetime token before writing to the run. With no culprit, known is false and every
        // guess counts as wrong.
        d.panel(content::L("Who ate it?"), content::L("Make your guess before the detective does."), lineUp,
                [&d, alive = d.lifetime(), right, known = c.culprit.has_value()](const std::string& id) {
                    if (alive) d.run().youGotIt = known && id == right;
                });
        d.wiggle(c.detective, 4, 0.14);
    });
    PetActor* culprit = director.actor(c.culprit);
    const std::string name = culprit != nullptr ? culprit->pet.name : std::string();
    const auto clues = director.run().plan.show.strings("clues");
    const std::optional<std::string> lastClue =
        clues.empty() ? std::nullopt : std::optional(content::LP(clues[director.run().plan.seed % clues.size()], {{"name", name}}));
    timeline.beat(3.4, [&d = director, c, right, name, lastClue] {
        d.panel(content::L("The last clue"), lastClue);
        // The right option is handed to the model only now, a beat after the guess, so that it is
        // not set when the line-up opens.
        d.run().model->setRight(right);
        d.sound(audio::SoundEffect::drumroll);
        if (c.detectiveDidIt()) {
            d.sayAny(c.detective, "detectiveDidItSays");
            auto everyone = c.suspects;
            // Kept in a variable so that begin and end below come from the same list.
            const auto watching = d.audience();
            everyone.insert(everyone.end(), watching.begin(), watching.end());
            d.gasp(everyone);
        } else {
            d.say(c.detective, content::LP("it was you, {name}.", {{"name", name}}));
            d.gasp(d.audience());
        }
    });
    timeline.beat(3, [&d = director, c, culprit] {
        d.sayAny(culprit, "confessSays", {{"treat", c.treat}});
        d.hop(culprit, 2, 0.25);
        auto cheering = d.audience();
        for (PetActor* suspect : c.suspects)
            if (!c.isCulprit(suspect)) cheering.push_back(suspect);
        d.cheer(cheering, false);
    });
}

} // namespace

// The whodunit: the detective hears the suspects' alibis, clears the innocent with clues, and
// names the culprit the plan chose, after the viewer's guess from the line-up.
void playWhodunit(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    Case c{.detective = director.role("detective"), .suspects = director.contestants(), .culprit = plan.role("culprit")};
    // The treat has to be set before any beat is laid: beats copy the Case, so a later change
    // would not reach them.
    c.treat = director.picked("treats", 0).value_or(content::L("the last cookie"));
    if (c.suspects.empty()) return;
    director.seatAudience();
    director.timeline().beat(2.8, [&d = director, c] {
        d.panel(d.run().plan.show.string("intro"), content::L("Someone ate {treat}.", {{"treat", c.treat}}));
        d.place(cookieJar(d.size()), d.point(0.5, 0), 4);
        d.enter(c.detective, 0.2, 1);
        d.hold(c.detective, magnifier(d.size()), 0.45, false);
        for (std::size_t i = 0; i < c.suspects.size(); ++i) d.enter(c.suspects[i], 0.66 + 0.1 * static_cast<double>(i), -1);
        d.sayAny(c.detective, "detectiveSays", {{"treat", c.treat}});
    });
    director.timeline().beat(3.6, [&d = director, c] {
        d.panel(d.run().plan.show.string("sceneCaption"), std::nullopt);
        d.walk(c.detective, 0.44, 2.6);
        d.timeline().at(1.2, [&d, c] {
            d.lean(c.detective, true);
            d.sayAny(c.detective, "sceneSays");
            // Four puffs, 0.2 apart in time and 0.04 in place, run from 0.5 to 0.62. The layer is
            // fetched as each one falls due, and the puff is skipped without a layer or under
            // reduced motion.
            for (int k = 0; k < 4; ++k)
                d.timeline().at(0.2 * k, [&d, k] {
                    if (scene::Node* layer = effectsLayer(d); layer != nullptr && !d.stage().reduceMotion)
                        scene::Effects::puff(d.point(0.5 + 0.04 * k, 0.02), *layer, d.size(), "#B98A4E");
                });
        });
    });
    layQuestions(director, c);
    layClues(director, c);
    layReveal(director, c);
    if (c.detectiveDidIt()) {
        // Nobody comes out of that well: the run names no winners, whatever the plan hoped.
        director.run().winners.clear();
        director.timeline().beat(2.4, [&d = director] { d.panel(content::L("Case closed… awkwardly"), std::nullopt); });
        return;
    }
    director.crown(plan.winners, content::L("Case closed"));
    // An empty beat that only adds time after the crowning.
    director.timeline().beat(5, [] {});
}

} // namespace kobble::stage::stories
