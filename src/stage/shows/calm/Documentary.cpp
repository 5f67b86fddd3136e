/*
 * Plays a nature film: one pet narrates at the edge while another acts out a move for each scene
 * text. The same `Film` is copied into every callback, and the copies share their prop nodes, so a
 * later scene can move the arrow that an earlier one placed. The narrator is settled by id when
 * the film is laid out, whereas the subject is found by its role at each use.
 */
#include "stage/shows/calm/CalmPieces.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/calm/DocumentaryProps.hpp"
#include "stage/shows/calm/PieceText.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace kobble::stage::calm {
namespace {


// Holds the director by reference, so the director must outlive the callbacks that carry a copy.
// The props are built once at layout and stay out of sight until a scene places them.
struct Film {
    ShowDirector& director;
    std::optional<core::Uuid> narratorId;
    std::shared_ptr<scene::Node> sign, arrow, beam;

    PetActor* narrator() const { return director.actor(narratorId); }
    // Looked up afresh at every move: a subject that left the stage simply stops moving.
    PetActor* subject() const { return director.role("subject"); }
};

void opening(const Film& film) {
    ShowDirector& d = film.director;
    d.panel(showText(d.run().plan, "intro"), std::nullopt);
    d.place(film.sign, d.point(0.04, 3.2), 24, ShowDirector::Layer::effects);
    PetActor* narrator = film.narrator();
    d.enter(narrator, 0.06, 1);
    // The microphone stands just ahead of the narrator, who enters at 0.06 facing right, and is
    // left out when there is no narrator.
    if (narrator != nullptr) d.place(ShowProps::microphone(0.7 * d.size()), d.point(0.1, 0), 5);
    d.enter(film.subject(), 0.3, 1);
}

// The subject's repertoire, one move a scene, round and round.
void subjectMove(const Film& film, std::size_t scene) {
    ShowDirector& d = film.director;
    PetActor* subject = film.subject();
    // The order matters: case 2 sends off the arrow that case 0 placed, and scenes count from 0,
    // so it is there by then. In a film of ten scenes, 6 to 9 repeat the first four moves.
    switch (scene % 6) {
    case 0:
        d.place(film.arrow, d.point(0.7, 0.5), 8);
        d.walk(subject, 0.6, 0.8);
        break;
    case 1:
        d.wiggle(subject, 6, 0.08);
        break;
    case 2:
        d.hop(subject, 1, 0.5);
        film.arrow->run(scene::Action::moveBy(0.6 * d.size(), 0.3 * d.size(), 0.3 / d.timeline().speed()));
        break;
    case 3:
        d.place(film.beam, d.point(0.45, 0), -35);
        d.walk(subject, 0.45, 0.7);
        break;
    case 4:
        if (subject != nullptr) subject->setPose(core::Pose::sleep, d.clock().now());
        break;
    default:
        // Pose and pet are reached through the pointer here, so a missing subject has to be caught
        // first.
        if (subject == nullptr) break;
        subject->setPose(core::Pose::stretch, d.clock().now());
        d.stage().emote(subject->pet.id, core::Mood::happy, 3);
        break;
    }
}

// The number shown starts at 1 but the move is chosen from 0, so "Scene 1" plays case 0. Caption,
// narration and move all start together.
void filmScene(const Film& film, std::size_t index, const std::string& text) {
    ShowDirector& d = film.director;
    d.panel(content::L("Scene {n}", {{"n", content::LN(index + 1)}}), content::L(text));
    d.say(film.narrator(), bubbleCut(content::LP(text), kBubbleCharacters));
    subjectMove(film, index);
}

void closing(const Film& film) {
    ShowDirector& d = film.director;
    if (PetActor* subject = film.subject()) {
        subject->setPose(core::Pose::sit, d.clock().now());
        // Fraction 0 is the strip's left end, so a subject to the right of it turns left, towards
        // the narrator's place.
        const bool left = subject->sprite->position().x() > d.point(0, 0).x();
        // The actor's flag and the sprite are set together so that they agree on the direction.
        subject->facingLeft = left;
        subject->sprite->setFacingLeft(left);
    }
    d.sayAny(film.subject(), "subjectSays");
    d.remove(film.sign);
}

} // namespace

void playDocumentary(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const PetActor* narrator = director.role("narrator");
    const double s = director.size();
    const Film film{director, narrator ? std::optional{narrator->pet.id} : std::nullopt, rec(director.props(), s),
                    cursorArrow(s), sunbeam(s)};
    ShowTimeline& timeline = director.timeline();
    director.seatAudience();
    timeline.beat(3, [film] { opening(film); });
    std::vector<std::string> scenes = plan.show.strings("scenes");
    // Taking the smaller count means the list is only ever cut: three scenes stay three and are
    // not padded with empty texts.
    scenes.resize(std::min(scenes.size(), std::size_t{plan.full ? 10u : 5u}));
    for (std::size_t i = 0; i < scenes.size(); ++i)
        timeline.beat(plan.full ? 6 : 5, [film, i, text = scenes[i]] { filmScene(film, i, text); });
    // The beat lengths add up to 65.4 for a full film of ten scenes and 30.4 for a short one of
    // five.
    timeline.beat(2.4, [film] { closing(film); });
}

} // namespace kobble::stage::calm
