/*
 * Plays a show of demonstrations: each one is brought on, set going, gasped at, applauded and
 * cleared away, with a second, smaller round in a full show. playScience turns the plan's picks
 * into calls to layDemo, which lays the beats, while demo and runDemo supply the props and their
 * motion. A prop is made only when its beat plays, so the beats of one demonstration pass it along
 * through a Holder.
 */
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/shows/stories/Stories.hpp"
#include "stage/shows/stories/StoryProps.hpp"
#include "stage/shows/stories/StoryStaging.hpp"

namespace kobble::stage::stories {

using scene::Action;

namespace {

struct Lab {
    PetActor* scientist = nullptr;
    PetActor* assistant = nullptr;
    // Who tries the small copy: the assistant, else the scientist.
    PetActor* tryer() const { return assistant != nullptr ? assistant : scientist; }
};

using Holder = std::shared_ptr<std::shared_ptr<scene::Node>>;

std::optional<std::string> demoText(const content::JSONValue::Object& demo, const std::string& key) {
    const auto found = demo.find(key);
    return found == demo.end() ? std::nullopt : found->second.stringValue();
}

audio::SoundEffect demoSound(std::string_view id) {
    if (id == "rocket") return audio::SoundEffect::whoosh;
    if (id == "volcano") return audio::SoundEffect::poof;
    return audio::SoundEffect::chime;
}

// Dividing by the speed keeps the fade in step with the show: at speed 2 it takes 0.125. The node
// leaves its parent only once it has faded, and an empty holder is left alone.
void clearAway(ShowDirector& d, const Holder& holder) {
    if (!*holder) return;
    (*holder)->run(Action::sequence({Action::fadeOut(0.25 / d.run().speed), Action::removeFromParent()}));
}

void runApparatus(ShowDirector& d, const std::string& id, scene::Node& apparatus, QPointF at, double size) {
    runDemo(id, apparatus, effectsLayer(d), at, size, d.run().speed, d.drift());
}

// Lays three beats with lengths adding up to 6.8; a full show adds two for the small copy, making
// 10.8. The parameter demo hides the function of the same name, hence the stories:: prefix on the
// calls.
void layDemo(ShowDirector& director, const Lab& lab, const content::JSONValue::Object& demo, const std::string& id, bool last) {
    auto& timeline = director.timeline();
    // The lambdas copy the outer pointer, so they all reach one slot, and the node stored by the
    // first beat is there for the later ones.
    const Holder shown = std::make_shared<std::shared_ptr<scene::Node>>();
    // Name and fact are read out now, since demo refers into a list local to playScience.
    timeline.beat(3, [&d = director, lab, shown, id, name = demoText(demo, "name"), fact = demoText(demo, "fact")] {
        d.panel(name, fact);
        d.hop(lab.assistant, 1, 0.25);
        *shown = stories::demo(id, d.size());
        d.place(*shown, d.point(0.5, 0.6), 5);
    });
    timeline.beat(3.4, [&d = director, lab, shown, id, last] {
        // Point and size must match those used to place the prop, because effects on the separate
        // layer are positioned from them and not from the node. The small copy follows the same
        // rule with 0.62 and 0.6 of the size.
        if (*shown) runApparatus(d, id, **shown, d.point(0.5, 0.6), d.size());
        d.sound(demoSound(id));
        d.gasp(d.audience());
        // Only the last demonstration's applause is heard: the show's finale.
        d.timeline().at(1.6, [&d, lab, last] {
            d.sayAny(lab.scientist, "wowSays");
            d.cheer(d.audience(), last);
        });
    });
    timeline.beat(0.4, [&d = director, shown] { clearAway(d, shown); });
    if (!director.run().plan.full) return;
    const Holder small = std::make_shared<std::shared_ptr<scene::Node>>();
    timeline.beat(3.6, [&d = director, lab, small, id] {
        d.sayAny(lab.tryer(), "tryItSays");
        *small = stories::demo(id, 0.6 * d.size());
        d.place(*small, d.point(0.62, 0.6), 5);
        d.timeline().at(1.4, [&d, lab, small, id] {
            if (*small) runApparatus(d, id, **small, d.point(0.62, 0.6), 0.6 * d.size());
            d.sound(audio::SoundEffect::pop);
            d.hop(lab.tryer(), 1, 0.25);
        });
    });
    timeline.beat(0.4, [&d = director, small] { clearAway(d, small); });
}

} // namespace

// A scientist in goggles runs the demonstrations the plan picked at a lab table, in the plan's
// order; a full show has the assistant try a smaller copy of each. The show names no winners.
void playScience(ShowDirector& director) {
    const Lab lab{.scientist = director.role("scientist"), .assistant = director.role("assistant")};
    const content::ShowDefinition& show = director.run().plan.show;
    const auto demos = show.objects("demos");
    const auto ids = show.ids("demos");
    director.seatAudience();
    director.timeline().beat(2.6, [&d = director, lab] {
        d.panel(d.run().plan.show.string("intro"), std::nullopt);
        d.place(ShowProps::table(1.6 * d.size(), d.size(), "#E6EEF2", "#FFFFFF"), d.point(0.5, 0), 3);
        d.enter(lab.scientist, 0.34, 1);
        if (lab.scientist != nullptr) {
            const auto pair = goggles(d.size());
            d.hold(lab.scientist, pair, 0.62, false);
            // Comes after hold so that this position is the one that stands.
            pair->setPosition({0, 0.62 * d.size()}); // over the eyes, not in the paw
        }
        d.enter(lab.assistant, 0.68, -1);
        d.sayAny(lab.scientist, "scientistSays");
    });
    const auto& picks = director.run().plan.picks;
    for (std::size_t i = 0; i < picks.size(); ++i) {
        // Both lists come from the same key and are read at the same index. A pick without a
        // demonstration is skipped; one without an id falls back to the volcano.
        const auto* demo = games::entry(demos, picks[i]);
        if (demo == nullptr) continue;
        const std::string* id = games::entry(ids, picks[i]);
        layDemo(director, lab, *demo, id != nullptr ? *id : "volcano", i + 1 == picks.size());
    }
}

} // namespace kobble::stage::stories
