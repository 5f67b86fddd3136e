/*
 * Runs a listening quiz in which the host plays a sound, a contestant buzzes and the scoreboard
 * grows. The entry function works out the answer, the choices and the buzzing contestant for each
 * pick up front, then queues four beats per round. The beats share the buzzer list and the points
 * through shared pointers, because both are filled in while the show runs. The entrance beat has
 * to come before the rounds, since it creates the buzzers they press.
 */
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Games.hpp"
#include "stage/shows/games/QuizProps.hpp"
#include "stage/shows/games/Staging.hpp"

#include <algorithm>
#include <map>

namespace kobble::stage::games {
namespace {

// Stage fractions from left to right: contestants 0, 1 and 2 stand at 0.45, 0.63 and 0.81.
double standAt(std::size_t contestant) { return 0.45 + 0.18 * static_cast<double>(contestant); }

// What the rounds have in common. The beats capture copies of these members instead of this, so
// they do not depend on the local object that queued them.
struct Listening {
    ShowDirector& director;
    PetActor* host;
    std::vector<PetActor*> players;
    // Still empty while the rounds are being queued; copying the vector itself into a beat would
    // freeze it empty.
    std::shared_ptr<std::vector<std::shared_ptr<scene::Node>>> buzzers =
        std::make_shared<std::vector<std::shared_ptr<scene::Node>>>();
    // Correct answers per pet. A pet without an entry has not scored yet and is shown as 0.
    std::shared_ptr<std::map<core::Uuid, int>> points = std::make_shared<std::map<core::Uuid, int>>();

    void sound(std::size_t position, const std::string& answer, std::optional<audio::SoundEffect> effect,
               std::size_t buzzing, std::vector<std::string> choices) const;
};

// Queues one round: question with first playing, second playing, buzz with answer, and score. The
// caller must pass a buzzing index that is valid in players, as it is used unchecked.
void Listening::sound(std::size_t position, const std::string& answer, std::optional<audio::SoundEffect> effect,
                      std::size_t buzzing, std::vector<std::string> choices) const {
    director.timeline().beat(2.4, [&d = director, host = host, position, answer, effect, choices] {
        d.say(host, content::LP("listen…"));
        std::vector<scene::ShowPanelOption> options;
        // The name serves as both id and label, which is why the answer text can be compared with
        // the picked id and handed to setRight below.
        for (const std::string& name : choices) options.push_back({name, name});
        d.panel(content::L("Sound {n}", {{"n", content::LN(position + 1)}}),
                content::L("What's that sound?"), std::move(options),
                [&d, alive = d.lifetime(), answer](const std::string& id) {
                    if (alive) d.run().youGotIt = id == answer;
                });
        d.notes(0.2, 1.4, 3, "#5B4BDB");
        if (effect) d.sound(*effect);
    });
    // The same effect again, as a second chance to hear it before anyone buzzes; a round without a
    // known effect keeps this pause but stays silent.
    director.timeline().beat(1.4, [&d = director, effect] {
        if (effect) d.sound(*effect);
    });
    PetActor* contestant = players[buzzing];
    director.timeline().beat(2.6, [&d = director, contestant, buzzing, answer, buzzers = buzzers] {
        // The index is looked up through entry, so a missing stand skips the press and the
        // contestant still answers.
        if (const auto* button = entry(*buzzers, static_cast<long long>(buzzing))) press(**button, d.run().speed);
        d.sound(audio::SoundEffect::beep);
        d.hop(contestant, 1, 0.2);
        d.say(contestant, content::LP("{answer}", {{"answer", answer}}));
    });
    director.timeline().beat(2.0, [&d = director, contestant, answer, points = points, players = players] {
        d.run().model->setRight(answer);
        // Dropping the pick handler once the answer is revealed keeps a late pick from changing
        // youGotIt.
        d.run().model->setOnPick({});
        d.sound(audio::SoundEffect::ding);
        ++(*points)[contestant->pet.id];
        d.cheer({contestant}, false);
        std::vector<std::pair<core::Uuid, int>> rows;
        for (PetActor* each : players) rows.emplace_back(each->pet.id, points->contains(each->pet.id) ? points->at(each->pet.id) : 0);
        d.scoreboard(rows);
    });
}

} // namespace

// Contestants at buzzers name each sound the host plays; the quickest always has it right.
void playNameThatSound(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const auto names = plan.show.strings("sounds");
    const auto effects = plan.show.ids("sounds");
    // The two shared containers take their default initialisers here, so each show starts with no
    // buzzers and no points.
    const Listening show{director, director.role("host"), director.contestants()};
    if (show.players.empty() || names.empty()) return;

    director.seatAudience();
    director.welcome(show.host, 0.15);
    director.timeline().beat(1.6, [&d = director, players = show.players, buzzers = show.buzzers] {
        for (std::size_t k = 0; k < players.size(); ++k) {
            d.enter(players[k], standAt(k), -1);
            const auto stand = buzzer(d.size());
            // The buzzer stands 0.06 to the left of its contestant, the first one at 0.39; pushing
            // in the same order keeps buzzer k with player k.
            d.place(stand, d.point(standAt(k) - 0.06, 0), 6);
            buzzers->push_back(stand);
        }
    });
    for (std::size_t i = 0; i < plan.picks.size(); ++i) {
        const std::string* answer = entry(names, plan.picks[i]);
        // A pick that matches no name is passed over. Rolls are looked up by i, so skipping one
        // does not shift the rolls of later rounds.
        if (answer == nullptr) continue;
        const std::string* effectName = entry(effects, plan.picks[i]);
        const auto effect = effectName ? core::enumFromId<audio::SoundEffect>(*effectName) : std::nullopt;
        const int* roll = entry(plan.rolls, static_cast<long long>(i));
        const auto last = static_cast<int>(show.players.size()) - 1;
        // The early return guarantees a player, so last is at least 0 and the clamp range is
        // valid. With three players a roll of 5 becomes 2, and a missing roll gives the first
        // player.
        const auto buzzing = static_cast<std::size_t>(roll ? std::clamp(*roll, 0, last) : 0);
        const auto others = director.random().shuffled(decoys(names, *answer));
        std::vector<std::string> choices{*answer};
        // At most three decoys join the answer: five available make four choices, one makes two.
        // They were shuffled first so the three vary, and the final shuffle keeps the answer from
        // standing first.
        choices.insert(choices.end(), others.begin(), others.begin() + std::min<std::ptrdiff_t>(3, std::ssize(others)));
        show.sound(i, *answer, effect, buzzing, director.random().shuffled(std::move(choices)));
    }
    director.crown(plan.winners, content::L("Sharpest ears"));
    director.timeline().beat(5, [] {});
}

} // namespace kobble::stage::games
