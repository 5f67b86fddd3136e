/*
 * Plays a card game in which a contestant calls each next card higher or lower than the last.
 * playHigherOrLower lays out the opening, one callCard per planned pick and the ending, all as
 * timeline beats. The cards come from plan.rolls and whether each call is right from plan.picks,
 * so the outcome is known before the first beat plays. The beats share one Deck, which carries the
 * card on show and the running misses.
 */
#include "content/text/Localization.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Games.hpp"
#include "stage/shows/games/PlayingCard.hpp"

namespace kobble::stage::games {
namespace {

// Held by shared pointer, since beats that play at different times flip the same holder and add to
// the same count.
struct Deck {
    std::shared_ptr<scene::Node> holder = scene::Node::make();
    int misses = 0;
};


// One card called: the question, the contestant's call and the reveal.
void callCard(ShowDirector& director, PetActor* host, PetActor* contestant, const std::shared_ptr<Deck>& deck,
              std::size_t position, int current, int next) {
    const brain::ShowPlan& plan = director.run().plan;
    // An equal card counts as higher, for the contestant and the user alike.
    const bool higher = next >= current;
    const bool right = plan.picks[position] == 1;
    // Works the spoken call back from the planned result. From 5 to 9 the answer is higher, so a
    // pick of 1 says higher and any other pick says lower.
    const bool callsHigher = right == higher;
    director.timeline().beat(
        2.8, [&d = director, contestant, position, current, higher, total = plan.picks.size()] {
            d.panel(content::L("Card {n} of {total}: {value}", {{"n", content::LN(position + 1)},
                                                                {"total", content::LN(total)},
                                                                {"value", cardName(current)}}),
                    content::L("Higher or lower?"),
                    {{"higher", content::L("Higher")}, {"lower", content::L("Lower")}},
                    [&d, alive = d.lifetime(), higher](const std::string& id) {
                        // Judges the user against the cards, not the contestant's call, and each
                        // new answer replaces the last. The lifetime check comes first because d
                        // is only a reference.
                        if (alive) d.run().youGotIt = (id == "higher") == higher;
                    });
            d.wiggle(contestant, 3, 0.14);
            d.sayAny(contestant, "thinkSay");
        });
    director.timeline().beat(2.2, [&d = director, contestant, callsHigher] {
        const auto line = d.random().pick(d.run().plan.show.strings(callsHigher ? "higherSays" : "lowerSays"));
        d.say(contestant, line ? *line : content::LP(callsHigher ? "higher!" : "lower!"));
        d.sound(audio::SoundEffect::drumroll);
    });
    director.timeline().beat(2.4, [&d = director, host, contestant, deck, next, higher, right] {
        flip(*deck->holder, playingCard(d.props(), next, d.size()), d.stage().reduceMotion, d.run().speed);
        d.run().model->setRight(higher ? "higher" : "lower");
        // Picks close once the answer shows, so a late one cannot count.
        d.run().model->setOnPick({});
        if (right) {
            d.sound(audio::SoundEffect::ding);
            d.hop(contestant, 2, 0.25);
            d.cheer(d.audience(), false);
            return;
        }
        d.sound(audio::SoundEffect::buzz);
        d.gasp(d.audience());
        if (contestant != nullptr) d.stage().emote(contestant->pet.id, core::Mood::sad, 3);
        d.sayAny(host, "wrongSay");
        // Counted as the beat plays, so the caption grows with the show. It feeds only the
        // caption; the number of cards comes from the plan.
        ++deck->misses;
        d.run().model->setCaption(content::L("{count, plural, one {# miss} other {# misses}} of 3",
                                             {{"count", std::to_string(deck->misses)}}));
    });
}

} // namespace

// A contestant calls each next card higher or lower; the plan settled the cards and the calls.
void playHigherOrLower(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    // One card leaves nothing to compare, so no beat is laid out at all.
    if (plan.rolls.size() < 2) return;
    PetActor* host = director.role("host");
    const auto players = director.contestants();
    PetActor* contestant = players.empty() ? nullptr : players.front();
    const auto deck = std::make_shared<Deck>();

    director.seatAudience();
    director.welcome(host, 0.2);
    director.timeline().beat(1.6, [&d = director, contestant, deck, first = plan.rolls.front()] {
        d.enter(contestant, 0.78, -1);
        d.place(deck->holder, d.point(0.5, 0.25), -10);
        deck->holder->addChild(playingCard(d.props(), first, d.size()));
        d.panel(content::L("First card: {value}", {{"value", cardName(first)}}), std::nullopt);
    });
    // Each call needs a card and its successor, so six rolls allow at most five calls, however
    // many picks there are.
    for (std::size_t i = 0; i < plan.picks.size() && i + 1 < plan.rolls.size(); ++i)
        callCard(director, host, contestant, deck, i, plan.rolls[i], plan.rolls[i + 1]);
    director.timeline().beat(1.0, [] {});
    // The plan's winners choose the ending; deck->misses is still 0 here, as no reveal has played.
    if (!plan.winners.empty()) {
        director.crown(plan.winners, content::L("A perfect run!"));
        director.timeline().beat(5, [] {});
        return;
    }
    director.timeline().beat(3.0, [&d = director, contestant] {
        d.panel(content::L("So close!"), std::nullopt);
        d.hearts(contestant);
        d.cheer(d.audience(), true);
    });
}

} // namespace kobble::stage::games
