/*
 * Plans a game of charades as a string of beats, one round for each usable pick in the show's
 * plan. A round shows the choices and turns the hourglass, runs through several mimes with wrong
 * guesses called out, then reveals the word and updates the scoreboard. Which pet guesses right
 * comes from the plan's rolls and not from what the user picks, which only sets a flag on the run.
 * The score is shared between rounds through one map, since the beats run after the planning
 * function has moved on.
 */
#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Games.hpp"
#include "stage/shows/games/PartyProps.hpp"
#include "stage/shows/games/Staging.hpp"

#include <QRandomGenerator>
#include <algorithm>
#include <numbers>

namespace kobble::stage::games {
namespace {

// One of the eight mimes, by its number in the actor's repertoire.
void mime(ShowDirector& d, PetActor* actor, int number) {
    if (actor == nullptr) return;
    const auto pose = [&](core::Pose p) { actor->setPose(p, d.clock().now()); };
    switch (number) {
    case 0: return d.spin(actor);
    case 1: return d.hop(actor, 3, 0.35);
    case 2: return pose(core::Pose::fly);
    case 3: return pose(core::Pose::stretch);
    case 4: return d.wiggle(actor, 5, 0.14);
    case 5: return pose(core::Pose::carry);
    case 6: return d.lean(actor, true);
    // Any number outside 0 to 6 ends up here, not just 7.
    default: return pose(core::Pose::sleep);
    }
}

struct Charades {
    ShowDirector& director;
    PetActor* actor;
    std::vector<PetActor*> players;
    std::shared_ptr<scene::Node> glass;
    std::shared_ptr<std::map<core::Uuid, int>> tally = std::make_shared<std::map<core::Uuid, int>>();

    void round(std::size_t position, int number, const std::string& word, std::size_t guesser,
               std::vector<std::string> choices) const;
};

void Charades::round(std::size_t position, int number, const std::string& word, std::size_t guesserIndex,
                     std::vector<std::string> choices) const {
    director.timeline().beat(1.8, [&d = director, actor = actor, glass = glass, position, word, choices] {
        std::vector<scene::ShowPanelOption> options;
        // The word serves as both id and label, so the picked id can be compared with the answer
        // directly.
        for (const std::string& choice : choices) options.push_back({choice, choice});
        d.panel(content::L("Round {n}", {{"n", content::LN(position + 1)}}),
                content::L("What's {name} acting out?", {{"name", actor ? actor->pet.name : std::string()}}),
                std::move(options), [&d, alive = d.lifetime(), word](const std::string& id) {
                    // Each pick overwrites the last, so the final one before the reveal counts.
                    // The lifetime token is checked first because the panel holds this callback.
                    if (alive) d.run().youGotIt = id == word;
                });
        // A half turn relative to where the glass stands, so every round flips it over again.
        glass->run(scene::Action::rotateBy(std::numbers::pi, 0.4 / d.run().speed));
    });
    const int mimes = director.run().plan.full ? 6 : 4;
    for (int k = 0; k < mimes; ++k) {
        // Stepping by 3 through eight mimes doesn't repeat within a round: number 2 gives 2, 5, 0,
        // 3 and, in a full show, 6 and 1.
        director.timeline().beat(2.2, [&d = director, actor = actor, players = players, k, act = (number + 3 * k) % 8] {
            mime(d, actor, act);
            // The opening mime passes without a guess.
            if (k == 0) return;
            // Who calls out a wrong guess only changes the look: the show's own draws stay as planned.
            const auto line = d.random().pick(d.run().plan.show.strings("guessSays"));
            if (line) d.say(players[QRandomGenerator::global()->bounded(static_cast<quint32>(players.size()))], *line);
        });
        // Poses such as flying or sleeping would otherwise be held into the next mime, so the
        // actor sits down briefly in between.
        director.timeline().beat(0.1, [&d = director, actor = actor] {
            if (actor != nullptr) actor->setPose(core::Pose::sit, d.clock().now());
        });
    }
    director.timeline().beat(2.4, [&d = director, actor = actor, players = players, tally = tally, word,
                                   guesser = players[guesserIndex]] {
        d.say(guesser, content::LP("{answer}!", {{"answer", word}}));
        d.hop(guesser, 2, 0.25);
        d.run().model->setRight(word);
        // Picking ends here; a click after the reveal can't change the result.
        d.run().model->setOnPick({});
        d.sound(audio::SoundEffect::ding);
        ++(*tally)[guesser->pet.id];
        std::vector<std::pair<core::Uuid, int>> rows;
        // Players without a point have no entry in the tally and are listed with 0.
        for (PetActor* each : players) rows.emplace_back(each->pet.id, tally->contains(each->pet.id) ? tally->at(each->pet.id) : 0);
        d.scoreboard(rows);
        d.hop(actor, 2, 0.25);
    });
}

} // namespace

// One pet mimes a secret word against the hourglass while the contestants guess.
void playCharades(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const auto words = plan.show.strings("words");
    const Charades show{director, director.role("actor"), director.contestants(), hourglass(director.size())};
    // Nothing is queued without words or players; the guess calls and the choice of guesser below
    // rely on at least one player.
    if (words.empty() || show.players.empty()) return;

    director.seatAudience();
    director.timeline().beat(2, [&d = director, actor = show.actor, players = show.players] {
        d.enter(actor, 0.62, -1);
        for (std::size_t j = 0; j < players.size(); ++j) d.enter(players[j], 0.12 + 0.1 * static_cast<double>(j), 1);
        d.panel(d.run().plan.show.string("intro"), std::nullopt);
        d.sayAny(actor, "actorSays");
    });
    director.timeline().beat(0.6, [&d = director, glass = show.glass] { d.place(glass, d.point(0.88, 0), -10); });
    for (std::size_t i = 0; i < plan.picks.size(); ++i) {
        const std::string* word = entry(words, plan.picks[i]);
        // A pick that matches no word drops its round, but the later rounds keep their numbers.
        if (word == nullptr) continue;
        const int* roll = entry(plan.rolls, static_cast<long long>(i));
        // A missing or negative roll means the first player and one too large the last: with four
        // players, 7 becomes 3.
        const auto guesser = std::min(show.players.size() - 1, static_cast<std::size_t>(std::max(roll ? *roll : 0, 0)));
        const auto others = director.random().shuffled(decoys(words, *word));
        std::vector<std::string> choices{*word};
        // Up to three decoys join the right word, fewer when the list is short.
        choices.insert(choices.end(), others.begin(), others.begin() + std::min<std::ptrdiff_t>(3, std::ssize(others)));
        // The right word was put in first, so the choices are shuffled again to hide it.
        show.round(i, plan.picks[i], *word, guesser, director.random().shuffled(std::move(choices)));
    }
    director.crown(plan.winners, content::L("Best guesser"));
    director.timeline().beat(5, [] {});
}

} // namespace kobble::stage::games
