// The user's answers to a visitor: shoo it, spray it with water, or call everyone over.
#include "stage/opps/StageOppsLive.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/reports/SpeechReports.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using Phase = OppRun::Phase;
using scene::Action;

// The last return covers a value outside the enum.
std::string outcomeOf(OppResponse response) {
    switch (response) {
    case OppResponse::shoo:
        return "shooed";
    case OppResponse::spray:
        return "sprayed";
    case OppResponse::callEveryone:
        return "teamedUp";
    }
    return "shooed";
}

} // namespace

// The run is looked up again when the time is up, because the visit may have ended by then.
void StageOppsLive::fleeLater(double seconds) {
    staging_.later().after(seconds, [this] {
        if (visitors_.run) flee(*visitors_.run, visitors_.run->plan.shooedLine);
    });
}

void StageOppsLive::respondToOpp(OppResponse response) {
    // An answer counts only while the visitor is on a display and not yet fleeing. callEveryone
    // relies on this, as it uses the display without checking it.
    if (!visitors_.run || visitors_.run->phase == Phase::fleeing || !staging_.displayOf(*visitors_.run))
        return;
    OppRun& run = *visitors_.run;
    const bool reduced = parts_.controller.reduceMotion;
    // Set before the branches, so that a disguised or scaring visitor gets its outcome too.
    run.outcome = outcomeOf(response);
    // Whatever the answer, a disguise comes off first and the visitor flees a little later; only
    // spray adds something of its own.
    if (run.disguised()) {
        revealImposter(run, true);
        if (response == OppResponse::spray) staging_.spray(run);
        fleeLater(reduced ? 0.3 : 1.2);
        return;
    }
    if (run.scare) {
        stageScare_.scareResponse(run, *run.scare, response);
        return;
    }
    switch (response) {
    case OppResponse::shoo:
        if (!reduced) {
            // Up and down by the same height, so the hop adds no lasting offset.
            const double hop = 0.35 * size();
            run.sprite->run(Action::sequence({Action::moveBy(0, hop, 0.12), Action::moveBy(0, -hop, 0.14)}));
        }
        flee(run, run.plan.shooedLine);
        return;
    case OppResponse::spray:
        staging_.spray(run);
        parts_.controller.reports.send(report::Sound{audio::SoundEffect::splash});
        fleeLater(reduced ? 0.2 : 0.9);
        return;
    case OppResponse::callEveryone:
        callEveryone(run, now());
        fleeLater(1.6);
        return;
    }
}

// Everyone who can comes and stands round the visitor, taking turns right and left of it, each
// pair a little further out.
void StageOppsLive::callEveryone(OppRun& run, core::Date at) {
    const DisplayInfo* display = staging_.displayOf(run);
    const double S = size();
    const double w = run.sprite->size().width();
    const double x = run.position.x();
    const QRectF frame = display->frame;
    double side = -1;
    for (const auto& [id, actor] : parts_.controller.actors()) {
        PetActor& pet = *actor;
        if (!takesPart(pet, run, at) || !onItsFloor(pet, *display)) continue;
        // Inserted before counting, so the first pet has n = 1. Starting from an empty set with S
        // = 100 and w = 200, the pets go to x + 150, x - 220, x + 220 and x - 290, unless the
        // frame's edge holds them back.
        run.stoodUp.insert(id);
        // A pet that ran before now counts as standing up, not as both.
        run.ran.erase(id);
        const double n = static_cast<double>(run.stoodUp.size());
        const double goal = std::clamp(x - side * ((std::floor(n / 2) * 0.7 + 0.5) * S + 0.5 * w),
                                       frame.left() + 0.5 * S, frame.right() - 0.5 * S);
        parts_.controller.walk(pet, goal, 200);
        parts_.controller.emote(id, core::Mood::angry, 6);
        side = -side;
    }
    // One pet speaks for the group, the first in the set's order; if nobody came, nothing is said.
    if (!run.stoodUp.empty()) staging_.say(*run.stoodUp.begin(), "opp.team");
}

} // namespace kobble::stage
