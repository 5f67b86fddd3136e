/*
 * Plays a study session behind a rainy window: an opening beat, ten or eighteen rounds, and a
 * closing beat that takes the window away. studyRound derives the pet, the action and the line
 * from the round number alone, so the rounds need no shared counter. Each callback copies Study,
 * yet the copies point to the same window node, which is how the closing can remove what the
 * opening placed.
 */
#include "stage/shows/calm/CalmPieces.hpp"

#include "content/text/Localization.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/calm/CalmCast.hpp"
#include "stage/shows/calm/CalmProps.hpp"
#include "stage/shows/calm/PieceText.hpp"

#include <algorithm>
#include <string>

namespace kobble::stage::calm {
namespace {

struct Study {
    ShowDirector& director;
    CalmCast cast;
    std::vector<std::string> lines;
    std::shared_ptr<scene::Node> window;
};

// Spreads n desks evenly from 0.15 to 0.85: three stand at 0.15, 0.5 and 0.85. A single desk goes
// to 0.3, which also keeps n - 1 from being a zero divisor.
double deskAt(std::size_t k, std::size_t n) {
    return n == 1 ? 0.3 : 0.15 + 0.7 * static_cast<double>(k) / static_cast<double>(std::max<std::size_t>(n - 1, 1));
}

void opening(const Study& study) {
    ShowDirector& d = study.director;
    d.panel(showText(d.run().plan, "intro"), std::nullopt);
    d.place(study.window, d.point(0.5, 1.2), -40);
    for (std::size_t k = 0; k < study.cast.size(); ++k) {
        PetActor* pet = d.stage().actor(study.cast[k]);
        // A pet that can't be found gets no desk, but it still counts in k and the cast's size, so
        // the others keep their places.
        if (pet == nullptr) continue;
        const double x = deskAt(k, study.cast.size());
        d.enter(pet, x, 1);
        d.place(deskWithBook(d.size()), d.point(x + 0.05, 0), 5);
    }
}

// Round by round a pet leans over its book, reads a line aloud, dozes off and sits up again.
void studyRound(const Study& study, std::size_t r) {
    ShowDirector& d = study.director;
    if (r % 3 == 0) d.sound(audio::SoundEffect::keys);
    if (r == 2) d.panel(showText(d.run().plan, "intro"), showText(d.run().plan, "focusCaption"));
    // The empty cast is ruled out first, because a remainder by zero is undefined.
    PetActor* pet = study.cast.empty() ? nullptr : d.stage().actor(study.cast[r % study.cast.size()]);
    if (pet == nullptr) return;
    // Pet and action both advance with r. With three pets the first has rounds 0, 3, 6 and 9, and
    // so leans, sits up, sleeps and reads aloud.
    switch (r % 4) {
    case 0: d.lean(pet, true); break;
    case 1:
        if (!study.lines.empty()) d.say(pet, content::LP(study.lines[r % study.lines.size()]));
        break;
    case 2: pet->setPose(core::Pose::sleep, d.clock().now()); break;
    default: pet->setPose(core::Pose::sit, d.clock().now()); break;
    }
}

} // namespace

void playRainyStudy(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const Study study{director, everyoneCalm(director), plan.show.strings("studySays"), rainyWindow(director.size())};
    ShowTimeline& timeline = director.timeline();
    timeline.beat(3, [study] { opening(study); });
    for (std::size_t r = 0; r < (plan.full ? 18u : 10u); ++r) timeline.beat(5, [study, r] { studyRound(study, r); });
    timeline.beat(2, [study] {
        ShowDirector& d = study.director;
        d.remove(study.window);
        d.panel(showText(d.run().plan, "endCaption"), std::nullopt);
        sitAll(d, study.cast);
    });
}

} // namespace kobble::stage::calm
