// The airport on the desktop: it goes up, the leaver checks its bags in and has its pass stamped,
// walks to the plane with its friends behind, and flies off the display; or it all comes down
// again when the pet stays.
#include "stage/farewell/FarewellScene.hpp"

#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/farewell/FarewellProps.hpp"
#include "stage/farewell/airport/AirportArt.hpp"
#include "stage/reports/SpeechReports.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

using scene::Action;
using scene::TimingCurve;

namespace {

// The gate: where the leaver stands to board, half a pet inside the plane's door side.
double gateStand(const FarewellLayout& layout) { return layout.gateX - 0.5 * layout.planeLength * layout.inward; }

// The node takes itself out of the scene at the end, so callers can drop their own pointers right
// away.
void fadeAway(scene::Node& node, double after, double seconds) {
    node.run(Action::sequence({Action::wait(after), Action::fadeOut(seconds), Action::removeFromParent()}));
}

} // namespace

// Builds at most once in a run. The flag is set only after the scene and the strip were found, so
// a call that came too early can be repeated; prepareTakeoff relies on this when it calls again.
void FarewellScene::buildAirport() {
    FarewellRun& run = *run_;
    const auto scene = parts_.controller.scene(run.display);
    if (run.airportBuilt || !scene || !run.strip) return;
    run.airportBuilt = true;
    const Surface& strip = *run.strip;
    const FarewellLayout& layout = run.layout;
    const double s = parts_.controller.pointSize();
    const auto at = [&](double x, double y) { return parts_.controller.localPoint({x, y}, run.display); };

    auto tarmac = scene::ShapeNode::rect(QRectF(0, 0, strip.width(), 0.2 * s), 0, {.fill = QColor("#4A4F5C")});
    tarmac->setPosition(at(strip.minX, strip.y - 0.2 * s));
    // The z positions set the depth: tarmac at the back, then terminal, desk and plane, all below
    // zero and so behind the suitcases at 5.
    tarmac->setZPosition(-70);
    auto terminal = terminalNode(0.9 * s);
    terminal->setPosition(at(layout.startX + 2.4 * s * layout.inward, strip.y));
    // A negative inward mirrors the drawing, so the same art serves both directions.
    terminal->setXScale(layout.inward);
    terminal->setZPosition(-65);
    auto desk = checkInDeskNode(s, layout.inward);
    desk->setPosition(at(layout.deskX, strip.y));
    desk->setZPosition(-55);
    // The airport goes up only in a scene that moves, which it chose at its start: the propeller
    // turns with the rest of it, whatever the setting has become since.
    auto plane = aircraftNode(AircraftType::dash8, 0.9 * s, planeTail, false);
    plane->setXScale(layout.inward);
    plane->setPosition(at(layout.gateX, strip.y - 0.1 * s));
    plane->setZPosition(-40);
    for (const auto& node : {std::shared_ptr<scene::Node>(tarmac), terminal, desk, plane}) {
        node->setAlpha(0);
        scene->zida().addChild(node);
        node->run(Action::fadeIn(0.6));
        // The airport list is what prepareTakeoff and unwind go through later, so a part left out
        // of it would neither be shown at once nor fade away.
        run.airport.push_back(node);
        run.scene->props.push_back(node);
    }
    run.plane = plane;
}

// Signs come down before the leaver sets off. Everything at the desk happens in the arrival
// callback, so it waits for however long the walk takes.
void FarewellScene::walkToDesk() {
    if (!run_->animated || leaver() == nullptr || !run_->strip) return;
    // Cleared on arrival; prepareTakeoff and unwind clear it too, for a walk that was cut short.
    run_->carrying = true;
    for (const auto& pets : {run_->script.friends, run_->script.foes})
        for (const core::Uuid& pet : pets) removeSign(pet);
    const FarewellLayout& layout = run_->layout;
    walkTo(run_->script.leaver, layout.deskX + layout.inward * parts_.controller.pointSize(), 1.1,
           [this](PetActor& a) {
               // Taken afresh from run_, because this runs long after walkToDesk has returned;
               // walkTo has already checked that the run still exists.
               FarewellRun& run = *run_;
               const FarewellLayout& layout = run.layout;
               const double s = parts_.controller.pointSize();
               a.face(layout.deskX);
               run.carrying = false;
               say(run.script.leaver, "farewell.checkin");
               const double y = run.strip->y + 0.3 * s;
               const QPointF belt =
                   parts_.controller.localPoint({layout.deskX + 0.5 * layout.inward * s, y}, run.display);
               const QPointF hold = parts_.controller.localPoint(
                   {layout.gateX - 0.05 * layout.inward * layout.planeLength, y}, run.display);
               // The second suitcase starts 0.9 seconds after the first. The first needs 0.6 + 0.5
               // + 2.6 + 0.25 = 3.95 seconds until it has faded, so the line at 4 seconds follows
               // its loading.
               for (std::size_t i = 0; i < run.bags.size(); ++i)
                   run.bags[i]->run(Action::sequence(
                       {Action::wait(0.6 + 0.9 * static_cast<double>(i)),
                        Action::moveTo(belt.x(), belt.y(), 0.5), Action::moveTo(hold.x(), hold.y(), 2.6),
                        Action::group({Action::moveBy(0, 0.6 * s, 0.2), Action::fadeOut(0.25)})}));
               run.later(4, [this] { say(run_->script.leaver, "farewell.bags"); });
           });
}

void FarewellScene::stampPass() {
    const auto scene = parts_.controller.scene(run_->display);
    const PetActor* leaving = leaver();
    if (!run_->animated || !scene || leaving == nullptr || !run_->strip) return;
    const double s = parts_.controller.pointSize();
    const double floor = run_->strip->y;
    auto pass = boardingPassNode(s, passAccent);
    pass->setPosition(parts_.controller.localPoint({run_->layout.deskX, floor + 0.95 * s}, run_->display));
    pass->setZPosition(20);
    pass->setScale(0.01);
    scene->zida().addChild(pass);
    run_->scene->props.push_back(pass);
    // The pass flies to where the leaver stands now, and would miss it if it walked on in the
    // meantime.
    const QPointF to = parts_.controller.localPoint({leaving->position.x(), floor + 0.9 * s}, run_->display);
    std::vector<Action> steps{Action::scaleTo(1, 0.25), Action::wait(0.6)};
    // Performing this step only starts the stamp's own animation, which plays for 0.18 seconds
    // within the 1.4 second wait that follows. A pass without a child named "stamp" goes on
    // without it.
    if (const auto stamp = pass->childNamed("stamp"))
        steps.push_back(Action::perform([stamp](scene::Node&) {
            stamp->run(Action::group({Action::fadeIn(0.08),
                                      Action::sequence({Action::scaleTo(1.5, 0.08), Action::scaleTo(1, 0.1)})}));
        }));
    steps.push_back(Action::wait(1.4));
    steps.push_back(Action::moveTo(to.x(), to.y(), 0.6));
    steps.push_back(Action::group({Action::scaleTo(0.3, 0.2), Action::fadeOut(0.2)}));
    steps.push_back(Action::removeFromParent());
    pass->run(Action::sequence(std::move(steps)));
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::whoosh});
}

void FarewellScene::walkToPlane() {
    if (!run_->animated || leaver() == nullptr) return;
    const double gate = gateStand(run_->layout);
    const double inward = run_->layout.inward;
    const double s = parts_.controller.pointSize();
    walkTo(run_->script.leaver, gate, 1.1, [](PetActor&) {});
    const auto friends = castOf(run_->script.friends);
    // The friends queue up behind the leaver, 0.9 s apart. With the gate at 900, s 100 and inward
    // 1 the first stops at 760 and the second at 670.
    for (std::size_t k = 0; k < friends.size(); ++k)
        walkTo(friends[k], gate - (1.4 + 0.9 * static_cast<double>(k)) * inward * s, 1.1,
               [gate](PetActor& a) { a.face(gate); });
}

// Brings the scene to the same state however the takeoff was reached: airport up and opaque,
// leaver at the gate, suitcases gone. After a skip, desk and walks may not have happened at all.
void FarewellScene::prepareTakeoff() {
    buildAirport();
    PetActor* actor = leaver();
    if (actor == nullptr || !run_->strip) return;
    const double s = parts_.controller.pointSize();
    const double gate = gateStand(run_->layout);
    // A leaver within half of s of the gate counts as arrived and is not moved, which avoids a
    // visible jump.
    if (std::abs(actor->position.x() - gate) > 0.5 * s) {
        // Skipped or late: the leaver is at the gate already.
        actor->sprite->removeAllActions();
        actor->position = {run_->strip->clamp(gate, 0.4 * s), run_->strip->y};
        actor->surfaceID = run_->strip->id;
        hold(*actor);
        parts_.controller.attach(*actor);
    }
    run_->carrying = false;
    for (const auto& bag : run_->bags) {
        // The trip along the belt has to stop first, or it would go on beside the fade.
        bag->removeAllActions();
        fadeAway(*bag, 0, 0.2);
    }
    run_->bags.clear();
    for (const auto& node : run_->airport) {
        // Ends a fade-in that buildAirport may have started just above, so the plane is fully
        // visible at once.
        node->removeAllActions();
        node->setAlpha(1);
    }
}

void FarewellScene::boardAndFly() {
    PetActor* actor = leaver();
    if (actor == nullptr) return;
    const auto display = std::ranges::find(parts_.controller.displays(), run_->display, &DisplayInfo::id);
    const auto& plane = run_->plane;
    // Without a plane, a display, a strip or animation the leaver just fades where it is, and
    // boarded stays as it was.
    if (!run_->animated || !plane || display == parts_.controller.displays().end() || !run_->strip) {
        actor->sprite->run(Action::fadeOut(0.4), "fade");
        return;
    }
    const double s = parts_.controller.pointSize();
    const FarewellLayout& layout = run_->layout;
    // The key "fade" lets unwind cancel this if the pet stays after all.
    actor->sprite->run(Action::fadeOut(0.25), "fade");
    run_->boarded = true;
    if (const auto cockpit = plane->childNamed("cockpit")) {
        const auto* shape = dynamic_cast<const scene::ShapeNode*>(cockpit.get());
        const QPointF centre = shape != nullptr ? shape->path().boundingRect().center() : QPointF();
        auto face = scene::ShapeNode::circle(
            0.07 * s, {.fill = QColor(QString::fromStdString(actor->pet.look.fur)), .stroke = farewellInk(), .lineWidth = 1});
        face->setPosition(centre + QPointF(-0.05 * layout.inward * s, 0));
        face->setZPosition(2.35);
        // As a child of the plane the face taxis, climbs and tilts with it.
        plane->addChild(face);
    }
    const Surface& strip = *run_->strip;
    // The plane leaves the ground at 86 percent of the strip, or at 14 percent when it heads the
    // other way: at 860 or 140 on a strip from 0 to 1000.
    const double taxi =
        parts_.controller
            .localPoint({strip.minX + strip.width() * (layout.inward > 0 ? 0.86 : 0.14), strip.y},
                        run_->display)
            .x();
    // A full plane length past the edge, so the plane is out of sight at the end. For a display
    // 1440 wide and a plane of 300 that is 1740, or -300 to the left.
    const double exit = layout.inward > 0 ? display->frame.width() + run_->layout.planeLength : -run_->layout.planeLength;
    const double y = plane->position().y();
    // Waiting, taxiing and climbing take 1.2 + 1.8 + 3.2 = 6.2 seconds, within the 9 of the
    // takeoff phase. The climb starts at 3 seconds, so the gear, fading from 3.4, goes just after
    // the plane has lifted off.
    plane->run(Action::sequence(
        {Action::wait(1.2), Action::moveTo(taxi, y, 1.8).withCurve(TimingCurve::easeIn),
         Action::group({Action::moveTo(exit, y + 6.5 * s, 3.2).withCurve(TimingCurve::easeIn),
                        Action::rotateTo(0.22 * layout.inward, 0.4).withCurve(TimingCurve::easeIn)})}));
    if (const auto gear = plane->childNamed("gear")) gear->run(Action::sequence({Action::wait(3.4), Action::fadeOut(0.3)}));
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::whoosh});
}

// Takes down what the farewell put up and makes the leaver visible again. The suitcases open and
// stay for 3 seconds, while the airport starts to fade after 0.4.
void FarewellScene::unwind() {
    run_->carrying = false;
    for (const auto& bag : run_->bags) {
        bag->removeAllActions();
        if (const auto lid = bag->childNamed("lid")) lid->run(Action::rotateTo(1.45, 0.3), "lid");
        fadeAway(*bag, 3, 0.3);
    }
    run_->bags.clear();
    for (const auto& node : run_->airport) fadeAway(*node, 0.4, 0.4);
    // Only the run's own pointers go here; the nodes finish their fades in the scene. airportBuilt
    // stays set, so a later buildAirport in this run adds nothing.
    run_->airport.clear();
    run_->plane.reset();
    // removeSign would erase entries from the map during this loop, so the boards are shrunk here
    // and the map is cleared afterwards.
    for (const auto& [pet, sign] : run_->signs)
        sign->run(Action::sequence({Action::scaleTo(0.01, 0.2), Action::removeFromParent()}));
    run_->signs.clear();
    if (PetActor* actor = leaver()) {
        // The fade has to be cancelled before the alpha is set, or it would go on making the pet
        // transparent.
        actor->sprite->removeAction("fade");
        actor->sprite->setAlpha(1);
        actor->hidden = false;
    }
}

} // namespace kobble::stage
