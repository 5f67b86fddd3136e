/*
 * Stages a silent film by adding beats to the director's timeline: a sepia tint, the entrances, a
 * chase, a rescue, a second act in the full plan and an end card. playSilent looks up the cast and
 * calls the helpers in story order, so the order of those calls is the order of the film. The beat
 * closures hold the director by reference, so it must outlive them, and hold cast and card texts
 * by value, because the locals they came from are gone once the layout returns. A prop made in one
 * beat and removed in another travels between them in a shared Holder.
 */
#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/stories/Stories.hpp"
#include "stage/shows/stories/StoryProps.hpp"
#include "stage/shows/stories/StoryStaging.hpp"

namespace kobble::stage::stories {

using scene::Action;
using scene::TimingCurve;
using Layer = ShowDirector::Layer;

namespace {

// Plain pointers to the actors found by role, copied into the closures. Any of them may be null,
// so code that reaches through to a sprite tests for it first.
struct Cast {
    PetActor* hero = nullptr;
    PetActor* rescued = nullptr;
    PetActor* rival = nullptr;
};

using Holder = std::shared_ptr<std::shared_ptr<scene::Node>>;

// Copies the text out of the list, since the closures outlive the vectors it is read from. A null
// from the lookup becomes an empty optional, which showTitleCard skips; the intermission and the
// ending put a default in its place instead.
std::optional<std::string> card(const std::vector<std::string>& list, std::size_t n) {
    const std::string* text = games::entry(list, static_cast<long long>(n));
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

// A title card over the strip, its words repeated in the panel; no card leaves both as they were.
void showTitleCard(ShowDirector& d, const std::optional<std::string>& text) {
    if (!text) return;
    d.panel(std::nullopt, text);
    const double s = d.run().speed;
    auto plate = stories::titleCard(d.props(), *text, d.size());
    d.place(plate, d.point(0.5, 1.4), 25, Layer::effects);
    // At speed 1 the card is gone after 2.4 + 0.3 = 2.7, inside the shortest beat that shows one,
    // which is 3, so two cards do not overlap.
    plate->run(Action::sequence({Action::wait(2.4 / s), Action::fadeOut(0.3 / s), Action::removeFromParent()}));
}

// With a at x 5 and b at x 3, a turns left and b right; at equal x, a faces right and b left.
// Actor flag and sprite are set together so that they agree. If either is missing, neither turns.
void faceEachOther(PetActor* a, PetActor* b) {
    if (a == nullptr || b == nullptr) return;
    const bool aLeft = b->sprite->position().x() < a->sprite->position().x();
    a->facingLeft = aLeft;
    a->sprite->setFacingLeft(aLeft);
    b->facingLeft = !aLeft;
    b->sprite->setFacingLeft(!aLeft);
}

// A pie thrown in an arc from one fraction of the strip to another, gone where it lands.
void toss(ShowDirector& d, double from, double to, double up) {
    const auto thrown = pie(0.7 * d.size());
    d.place(thrown, d.point(from, 0.3 + up), 8, Layer::effects);
    // With Reduce Motion the pie goes at once, before an action is started on it.
    if (d.stage().reduceMotion) {
        d.remove(thrown);
        return;
    }
    const double s = d.run().speed, arc = 0.6 * d.size();
    const QPointF landing = d.point(to, 0.3 + up);
    // The sideways flight and the rise and fall run together for the same 0.6. The rise of arc and
    // the fall of arc cancel out, so the pie comes down at the height it was thrown from.
    thrown->run(Action::sequence(
        {Action::group({Action::moveTo(landing.x(), landing.y(), 0.6 / s),
                        Action::sequence({Action::moveBy(0, arc, 0.3 / s).withCurve(TimingCurve::easeOut),
                                          Action::moveBy(0, -arc, 0.3 / s).withCurve(TimingCurve::easeIn)})}),
         Action::fadeOut(0.1 / s), Action::removeFromParent()}));
}

void creamPuff(ShowDirector& d, double x) {
    if (scene::Node* layer = effectsLayer(d); layer != nullptr && !d.stage().reduceMotion)
        scene::Effects::puff(d.point(x, 0.8), *layer, d.size(), "#FFF4D6");
}

// Lays two beats, and a third only for the full plan.
void layChase(ShowDirector& director, const Cast& cast, const std::vector<std::string>& chase) {
    auto& timeline = director.timeline();
    // The card is looked up now, while the show is laid out, and not when the beat plays.
    timeline.beat(3.6, [&d = director, cast, text = card(chase, 0)] {
        showTitleCard(d, text);
        d.walk(cast.rival, 0.2, 6);
        d.timeline().at(0.3, [&d, cast] { d.walk(cast.hero, 0.32, 6); });
        d.sound(audio::SoundEffect::keys);
    });
    timeline.beat(3.6, [&d = director, cast, text = card(chase, 1)] {
        showTitleCard(d, text);
        d.walk(cast.rival, 0.55, 6);
        // The rival runs on while the hero drops back to 0.08, where the entrance put it, then is
        // dizzy at 1.4 and sits at 2.6, before the beat of 3.6 is over.
        d.timeline().at(0.4, [&d, cast] { d.walk(cast.hero, 0.08, 3); });
        d.timeline().at(1.4, [&d, cast] { posed(d, cast.hero, core::Pose::dizzy); });
        d.timeline().at(2.6, [&d, cast] { posed(d, cast.hero, core::Pose::sit); });
    });
    // A beat added below this return plays only in the full show.
    if (!director.run().plan.full) return;
    timeline.beat(4, [&d = director, text = card(chase, 2).value_or(content::L("Intermission"))] {
        showTitleCard(d, text);
        for (int i = 0; i < 4; ++i) d.timeline().at(i * 0.8, [&d] { d.sound(audio::SoundEffect::keys); });
        d.notes(0.5, 1.6, 4, "#5D5866");
        for (PetActor* watcher : d.audience()) d.wiggle(watcher, 2, 0.08);
    });
}

// Uses entries 2 and 3 of the main card list; playSilent itself takes 0, 1 and 4, so inserting a
// card shifts the texts of later beats.
void layRescue(ShowDirector& director, const Cast& cast, const std::vector<std::string>& cards) {
    auto& timeline = director.timeline();
    timeline.beat(3.4, [&d = director, cast, text = card(cards, 2)] {
        showTitleCard(d, text);
        // The peel lies at 0.5, which is also where the rival's short walk ends, so the tumble at
        // 1.2 happens on it. The hero goes on to 0.7, next to the ledge at 0.78.
        d.place(peel(d.size()), d.point(0.5, 0), 5);
        d.walk(cast.hero, 0.7, 5);
        d.walk(cast.rival, 0.5, 2);
        d.timeline().at(1.2, [&d, cast] {
            posed(d, cast.rival, core::Pose::dizzy);
            // The tumble tells the story: it plays under Reduce Motion too.
            if (cast.rival != nullptr) {
                const double s = d.run().speed;
                // The second turn goes back to 0, which leaves the sprite upright for the beats
                // that follow.
                cast.rival->sprite->run(Action::sequence({Action::rotateTo(0.6, 0.2 / s), Action::rotateTo(0, 0.4 / s)}));
            }
            d.sound(audio::SoundEffect::boop);
        });
    });
    timeline.beat(3.2, [&d = director, cast, text = card(cards, 3)] {
        showTitleCard(d, text);
        posed(d, cast.rescued, core::Pose::sit);
        // Brings the pet down from the raised position it was given at its entrance, to the ground
        // at 0.72 beside the hero at 0.7. The hearts wait until 0.8, when the move of 0.6 is done.
        if (cast.rescued != nullptr) {
            const QPointF beside = d.point(0.72, 0);
            cast.rescued->sprite->run(Action::moveTo(beside.x(), beside.y(), 0.6 / d.run().speed));
        }
        d.timeline().at(0.8, [&d, cast] {
            d.hearts(cast.rescued);
            d.hearts(cast.hero);
        });
        d.sound(audio::SoundEffect::keys);
    });
}

void layActTwo(ShowDirector& director, const Cast& cast) {
    const auto cards = director.run().plan.show.strings("actTwoCards");
    // The pie is not made until the first beat plays, yet the third beat's closure is built now.
    // Both copy the outer pointer and so share one slot, which the first fills and the third
    // reads.
    const Holder floorPie = std::make_shared<std::shared_ptr<scene::Node>>();
    auto& timeline = director.timeline();
    timeline.beat(3.6, [&d = director, cast, floorPie, text = card(cards, 0)] {
        showTitleCard(d, text);
        *floorPie = pie(d.size());
        d.place(*floorPie, d.point(0.45, 0.05), 6);
        d.walk(cast.hero, 0.36, 2.6);
        d.walk(cast.rival, 0.6, 2.6);
        d.sound(audio::SoundEffect::keys);
    });
    timeline.beat(3.6, [&d = director, cast, text = card(cards, 1)] {
        showTitleCard(d, text);
        // Reads the positions left by the walks of the beat before: the hero at 0.36 turns right
        // and the rival at 0.6 turns left.
        faceEachOther(cast.hero, cast.rival);
        d.wiggle(cast.rival, 4, 0.14);
        d.timeline().at(1.4, [&d, cast] { d.wiggle(cast.hero, 4, 0.14); });
    });
    timeline.beat(4, [&d = director, floorPie, text = card(cards, 2)] {
        showTitleCard(d, text);
        d.remove(*floorPie);
        // Throws start at 0, 0.7, 1.4 and 2.1 and alternate in direction. A flight takes 0.6, so
        // one pie lands before the next is thrown, and the last lands at 2.7 of 4.
        for (int e = 0; e < 4; ++e) {
            const bool even = e % 2 == 0;
            d.timeline().at(e * 0.7, [&d, even] {
                toss(d, even ? 0.38 : 0.58, even ? 0.58 : 0.38, 0.7);
                // The 0.6 is the flight time in toss; change the two together or the cream bursts
                // away from the landing.
                d.timeline().at(0.6, [&d, even] { creamPuff(d, even ? 0.58 : 0.38); });
            });
        }
        d.sound(audio::SoundEffect::boop);
    });
    timeline.beat(3.6, [&d = director, cast, text = card(cards, 3)] {
        showTitleCard(d, text);
        posed(d, cast.hero, core::Pose::clap);
        posed(d, cast.rival, core::Pose::clap);
        d.hearts(cast.rescued);
        for (PetActor* watcher : d.audience()) d.hop(watcher, 1, 0.15);
    });
    timeline.beat(0.4, [&d = director, cast] {
        posed(d, cast.hero, core::Pose::sit);
        posed(d, cast.rival, core::Pose::sit);
    });
}

} // namespace

// A silent picture in title cards under a flickering sepia tint: the hero outruns the rival and
// rescues the pet on the ledge. The hero is the run's winner from the start; nothing is drawn.
void playSilent(ShowDirector& director) {
    const Cast cast{.hero = director.role("hero"), .rescued = director.role("rescued"), .rival = director.role("rival")};
    const brain::ShowPlan& plan = director.run().plan;
    const auto cards = plan.show.strings("cards");
    const Holder tint = std::make_shared<std::shared_ptr<scene::Node>>();
    auto& timeline = director.timeline();

    director.seatAudience();
    timeline.beat(3, [&d = director, tint] {
        *tint = sepia(d.run().right - d.run().left, d.size());
        d.place(*tint, d.point(0, 0), 22, Layer::effects);
        showTitleCard(d, d.run().plan.show.string("intro"));
        d.sound(audio::SoundEffect::keys);
    });
    // The ledge is built during layout and kept by the closure, unlike the tint, which is made
    // when its beat plays.
    timeline.beat(3, [&d = director, cast, stone = ledge(director.size()), text = card(cards, 0)] {
        showTitleCard(d, text);
        d.place(stone, d.point(0.78, 0), -6);
        d.enter(cast.rescued, 0.78, -1);
        // The lift adds to the position the sprite has after enter, so it must follow that call.
        // Its 1.4 is the height of the ledge.
        if (cast.rescued != nullptr) {
            // Up onto the ledge at once: the film opens with the pet already in danger.
            cast.rescued->sprite->setPosition(cast.rescued->sprite->position() + QPointF(0, 1.4 * d.size()));
            posed(d, cast.rescued, core::Pose::teeter);
        }
        d.enter(cast.rival, 0.55, 1);
        d.enter(cast.hero, 0.08, 1);
    });
    timeline.beat(3, [&d = director, cast, text = card(cards, 1)] {
        showTitleCard(d, text);
        d.wiggle(cast.rival, 5, 0.14);
        d.sound(audio::SoundEffect::keys);
    });
    layChase(director, cast, plan.show.strings("chaseCards"));
    layRescue(director, cast, cards);
    if (plan.full) layActTwo(director, cast);
    timeline.beat(3, [&d = director, cast, tint, text = card(cards, 4).value_or(content::L("The End"))] {
        showTitleCard(d, text);
        posed(d, cast.rival, core::Pose::sit);
        d.cheer(d.audience(), true);
        // The slot stays empty if the opening beat has not run.
        if (*tint) {
            (*tint)->removeAllActions(); // the flicker would fight the fade
            d.remove(*tint);
        }
    });
    // Set during layout, outside the beats, so the result is known before the film plays. Without
    // a hero the winners stay as they were.
    if (cast.hero != nullptr) director.run().winners = {cast.hero->pet.id};
}

} // namespace kobble::stage::stories
