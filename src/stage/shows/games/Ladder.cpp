/*
 * Plays a quiz in which contestants climb a ladder of prizes, one rung for each question asked.
 * playLadder walks the plan's picks in order: a negative pick changes the contestant and starts
 * again at rung 0, while the others choose a question, which ladderQuestion checks before
 * Show::ask lays out its beats. The contestant's answers come from plan.rolls, so right and wrong
 * are settled at layout time. The user's own picks arrive during play and are tallied in the
 * shared Climb, which also holds the ladder on stage.
 */
#include "stage/shows/games/QuizProps.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Games.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <array>
#include <cmath>

namespace kobble::stage::games {
namespace {

// A letter's position is the answer's index, and the letter itself is the option id, so picks,
// rolls and right answers all meet here.
constexpr std::array<std::string_view, 4> kLetters{"A", "B", "C", "D"};

// What the performance's actions share: the ladder now standing and the user's tally.
struct Climb {
    // Null until the opening beat places the first ladder, then replaced with each change of
    // contestant.
    std::shared_ptr<scene::Node> ladder;
    int answered = 0;
    int correct = 0;
};

// When built by ladderQuestion, answers has four entries and right is between 0 and 3, so ask
// indexes both unchecked. The text and the reason may be absent.
struct Question {
    std::optional<std::string> text;
    std::vector<std::string> answers;
    int right = 0;
    std::optional<std::string> why;
};

// A question with exactly four answers and its right one among them; none otherwise.
std::optional<Question> ladderQuestion(const content::JSONValue::Object& object) {
    const auto answers = object.find("answers");
    const auto list = answers == object.end() ? std::nullopt : answers->second.stringArray();
    if (!list || list->size() != kLetters.size()) return std::nullopt;
    const auto right = object.find("right");
    // A missing or non-numeric "right" falls back to 0, the first answer.
    const double index = right == object.end() ? 0 : right->second.doubleValue().value_or(0);
    // Tested before the cast, because converting NaN or an out-of-range double to int is
    // undefined. 3.9 passes and truncates to 3, while 4 and -0.5 are refused.
    if (!std::isfinite(index) || index < 0 || index >= static_cast<double>(kLetters.size())) return std::nullopt;
    return Question{objectText(object, "q"), *list, static_cast<int>(std::trunc(index)), objectText(object, "why")};
}

// Finds the rung by its child name and recolours a copy of its style, keeping the rest of the
// look. With no ladder or no such rung it does nothing.
void lightRung(const Climb& climb, int rung, std::string_view colour) {
    if (!climb.ladder) return;
    const auto shape = std::dynamic_pointer_cast<scene::ShapeNode>(climb.ladder->childNamed("rung" + std::to_string(rung)));
    if (!shape) return;
    auto style = shape->style();
    style.fill = scene::hexColour(colour);
    shape->setStyle(style);
}

// A local of playLadder, so the beats copy the members they need. climb is a shared pointer, which
// lets those copies reach one tally and one ladder.
struct Show {
    ShowDirector& director;
    PetActor* host;
    std::vector<PetActor*> players;
    std::vector<std::string> prizes;
    int steps;
    std::shared_ptr<Climb> climb = std::make_shared<Climb>();

    std::string prize(int rung) const {
        // Rungs beyond the list repeat the last prize: with four prizes, rung 5 still plays for
        // the fourth.
        if (const auto* named = entry(prizes, rung)) return *named;
        return prizes.empty() ? std::string() : prizes.back();
    }
    void nextContestant(PetActor* leaving, PetActor* next) const;
    void ask(std::size_t index, const Question& q, int rung, int roll, PetActor* contestant) const;
};

void Show::nextContestant(PetActor* leaving, PetActor* next) const {
    director.timeline().beat(3.4, [&d = director, leaving, next, climb = climb, fresh = ladderProp(director.props(), steps, director.size())] {
        d.panel(content::L("Next up: {name}", {{"name", next ? next->pet.name : std::string()}}),
                d.run().plan.show.string("nextContestant"));
        d.walk(leaving, 1.1, 2.6);
        d.enter(next, 0.62, -1);
        // The old ladder must go before climb->ladder is overwritten, or its handle is lost and it
        // stays on stage. The fresh one starts with no rung lit for the newcomer.
        d.remove(climb->ladder);
        d.place(fresh, d.point(0.92, 0), -30);
        climb->ladder = fresh;
        d.sayAny(next, "contestantSays");
        d.cheer(d.audience(), false);
    });
}

// roll must lie between 0 and 3, as it indexes kLetters directly; playLadder checks it beforehand.
// index is the question's place in the plan's list and keys the user's recorded answer.
void Show::ask(std::size_t index, const Question& q, int rung, int roll, PetActor* c) const {
    const std::string right(kLetters[static_cast<std::size_t>(q.right)]);
    const std::string said(kLetters[static_cast<std::size_t>(roll)]);
    const bool gotIt = roll == q.right;
    const std::string forPrize = prize(rung);
    director.timeline().beat(2.4, [&d = director, host = host, q, rung, right, forPrize, steps = steps, climb = climb, index] {
        const std::string n = std::to_string(rung + 1);
        d.say(host, content::LP("question {n}, for {prize}.", {{"n", n}, {"prize", forPrize}}));
        std::vector<scene::ShowPanelOption> options;
        for (std::size_t a = 0; a < kLetters.size(); ++a)
            options.push_back({std::string(kLetters[a]), std::string(kLetters[a]) + ". " + q.answers[a]});
        d.panel(content::L("Question {n} of {total} · for {prize}", {{"n", n}, {"total", content::LN(steps)}, {"prize", forPrize}}),
                q.text, std::move(options), [&d, alive = d.lifetime(), climb, right, index](const std::string& id) {
                    // The tally belongs to climb, which the handler keeps alive, so it may be
                    // updated before the lifetime check; d may not. youGotIt demands a clean
                    // sheet: two right out of three gives false.
                    ++climb->answered;
                    if (id == right) ++climb->correct;
                    if (!alive) return;
                    d.run().youGotIt = climb->correct == climb->answered;
                    d.run().answers[static_cast<int>(index)] = id == right;
                });
        // Marks the rung being played for. A right answer recolours it later, and a miss leaves it
        // like this.
        lightRung(*climb, rung, "#FFD66B");
    });
    const bool full = director.run().plan.full;
    director.timeline().beat(full ? 5.5 : 4, [&d = director, c] {
        const auto bubble = d.props().thought("?", d.size());
        d.hold(c, bubble, 1.3, true);
        d.remove(bubble, 3);
        d.wiggle(c, 4, 0.14);
        d.sayAny(c, "thinkSays");
    });
    // The audience helps once per climb, and only in a full show: with 10 steps that is rung 5,
    // the sixth question.
    if (full && rung == steps / 2) {
        director.timeline().beat(4.4, [&d = director, host = host, right = q.right] {
            auto voters = d.audience();
            // With no audience the host votes alone.
            if (voters.empty() && host != nullptr) voters.push_back(host);
            if (const auto line = d.run().plan.show.string("audienceSays")) d.say(host, *line);
            for (std::size_t j = 0; j < voters.size(); ++j) {
                // The first voter always shows the right letter, so the poll includes it even when
                // the rest stray. The others agree about seven times in ten.
                const bool agrees = j == 0 || d.random().unit() < 0.7;
                // A straying voter's letter depends on the seat: with B right (1), voter 1 shows
                // (1 + 1 + 1) % 4 = 3, which is D, and voter 2 shows A.
                const auto shown = agrees ? right : static_cast<int>((j + static_cast<std::size_t>(right) + 1) % 4);
                const auto card = d.props().card(std::string(kLetters[static_cast<std::size_t>(shown)]), d.size(), "#FFFFFF", ShowProps::ink);
                d.hold(voters[j], card, 1.15, true);
                d.remove(card, 3.4);
            }
        });
    }
    director.timeline().beat(2.4, [&d = director, c, said] {
        d.say(c, content::LP("{letter}. final answer.", {{"letter", said}}));
        d.run().model->setCaption(content::L("{name} says {letter}", {{"name", c ? c->pet.name : std::string()}, {"letter", said}}));
        d.sound(audio::SoundEffect::drumroll);
    });
    director.timeline().beat(2.8, [&d = director, host = host, c, right, gotIt, rung, climb = climb] {
        // Reveals the answer and drops the pick handler together, so the tally cannot change once
        // the letter is known.
        d.run().model->setRight(right);
        d.run().model->setOnPick({});
        if (gotIt) {
            d.sound(audio::SoundEffect::ding);
            d.hop(c, 2, 0.25);
            if (c != nullptr) d.stage().emote(c->pet.id, core::Mood::happy, 3);
            d.sayAny(host, "rightSays");
            d.cheer(d.audience(), false);
            lightRung(*climb, rung, "#7FD1AE");
            return;
        }
        d.sound(audio::SoundEffect::buzz);
        d.gasp(d.audience());
        if (c != nullptr) d.stage().emote(c->pet.id, core::Mood::sad, 3);
        d.sayAny(host, "wrongSays");
    });
    // Without a reason the beat is left out altogether, so the show does not pause on a blank
    // panel.
    if (q.why && !q.why->empty())
        director.timeline().beat(full ? 5.5 : 4.2, [&d = director, why = *q.why, answer = q.answers[static_cast<std::size_t>(q.right)]] {
            d.panel(content::L("Why: {answer}", {{"answer", answer}}), why);
        });
    // A miss at rung 3 takes index min(size, 3) - 1 = 2, the third prize, and a shorter list gives
    // its last. Rung 0 would give -1, which is why it has its own branch.
    if (!gotIt) {
        // A miss takes home the last rung climbed, or the consolation before the first.
        const std::string home = rung == 0 ? director.run().plan.show.string("consolation").value_or("")
                                           : prizes.empty() ? std::string()
                                                            : prizes[static_cast<std::size_t>(std::min<int>(std::ssize(prizes), rung) - 1)];
        director.timeline().beat(3, [&d = director, c, home] {
            d.panel(content::L("{name} takes home {prize}", {{"name", c ? c->pet.name : std::string()}, {"prize", home}}),
                    std::nullopt);
            d.hearts(c);
            d.cheer(d.audience(), true);
        });
    }
}

} // namespace

// Contestants climb a ladder of questions, one rung each, answering as the plan decided.
void playLadder(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const auto players = director.contestants();
    // The opening beats use players.front(), so an empty cast lays out nothing.
    if (players.empty()) return;
    const Show show{director, director.role("host"), players, plan.show.strings("prizes"), plan.full ? 10 : 6};
    PetActor* host = show.host;

    director.seatAudience();
    director.welcome(host, 0.18);
    // The ladder is built during layout but placed only when this beat plays, and climb->ladder is
    // set then, before any question tries to light a rung.
    director.timeline().beat(2, [&d = director, host, first = players.front(), climb = show.climb,
                                 ladder = ladderProp(director.props(), show.steps, director.size())] {
        d.place(d.props().podium(d.size(), "#5B4BDB"), d.point(0.18, 0), -3);
        d.place(d.props().podium(d.size(), "#E5484D"), d.point(0.62, 0), -3);
        d.place(ladder, d.point(0.92, 0), -30);
        climb->ladder = ladder;
        d.enter(first, 0.62, -1);
        if (host != nullptr) host->face(d.point(0.62, 0).x());
    });
    director.timeline().beat(2.6, [&d = director, first = players.front()] {
        d.panel(d.run().plan.show.string("intro"), content::L("Meet tonight's contestant: {name}", {{"name", first->pet.name}}));
        d.sayAny(first, "contestantSays");
        d.hop(first, 2, 0.25);
        d.cheer(d.audience(), false);
    });

    const auto questions = plan.show.objects("questions");
    PetActor* current = players.front();
    int rung = 0;
    for (std::size_t i = 0; i < plan.picks.size(); ++i) {
        // A negative pick is a change of contestant, not a question. It brings on the second
        // player, or the only one again when there is no other.
        if (plan.picks[i] < 0) {
            PetActor* next = players.size() >= 2 ? players[1] : players.front();
            show.nextContestant(current, next);
            current = next;
            rung = 0;
            continue;
        }
        // A pick outside the question list gives null here and is skipped below like a malformed
        // question.
        const auto* object = entry(questions, plan.picks[i]);
        const auto asked = object != nullptr ? ladderQuestion(*object) : std::nullopt;
        // A question without the contestant's answer among the four letters is not asked.
        const int* roll = entry(plan.rolls, static_cast<long long>(i));
        // Looking the roll up in a throwaway list of four is a range check for 0 to 3. Skipping
        // leaves rung alone, so the next question plays for the same prize.
        if (!asked || roll == nullptr || entry(std::vector<int>(kLetters.size()), *roll) == nullptr) continue;
        show.ask(static_cast<std::size_t>(plan.picks[i]), *asked, rung, *roll, current);
        // Climbs whether or not the answer was right; only a negative pick returns to rung 0, so
        // the plan must place one wherever a new climb begins.
        ++rung;
    }
    director.timeline().beat(1, [] {});
    // The ending follows the plan's winners, not the rung reached in the loop.
    if (!plan.winners.empty()) {
        director.crown(plan.winners, content::L("To the very top!"));
        director.timeline().beat(5, [] {});
        return;
    }
    director.timeline().beat(2.6, [&d = director, host, players] {
        d.panel(content::L("Nobody reached the top tonight"), d.run().plan.show.string("consolation"));
        d.walk(host, 0.5, 2.6);
        // Works on a copy, so the players join the closing cheer without being added to the
        // audience itself.
        auto everyone = d.audience();
        everyone.insert(everyone.end(), players.begin(), players.end());
        d.cheer(everyone, true);
    });
}

} // namespace kobble::stage::games
