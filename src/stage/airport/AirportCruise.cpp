// A flight under way: two rows of clouds stream past under the top of the alert display, the
// aircraft crosses it with a contrail, and a card shows the route, how far it has come and the
// time left. One pet cheers from where it stands.
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/airport/AirportProps.hpp"
#include "stage/airport/AirportScene.hpp"
#include "stage/banners/FlightPaths.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/farewell/airport/AirportArt.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsScene.hpp"
#include "stage/speech/StageSpeech.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>

namespace kobble::stage {

using scene::Action;

namespace {

// The second code point is Unicode's text-style selector. It asks for a plain glyph instead of a
// colour emoji, so the label's ink can apply.
constexpr std::string_view kPlaneGlyph = "\u2708\uFE0E";

// The node's drawing and its children's, in its own points.
QRectF treeBox(const scene::Node& node) {
    QRectF box = node.contentBounds();
    for (const auto& child : node.children()) {
        // The recursive result is in the child's points, so the child's transform brings it into
        // this node's before the boxes are joined.
        const QRectF inner = child->localTransform().mapRect(treeBox(*child));
        // Children that draw nothing give a null box and are left out. If the node itself draws
        // nothing, the first real child's box becomes the start.
        if (!inner.isNull()) box = box.isNull() ? inner : box.united(inner);
    }
    return box;
}

} // namespace

// Needs a display but no floor and no pets: an empty cast only drops the cheer. The display and
// its scene are checked before openScene, so those refusals return false with no scene opened.
bool AirportScene::cruise(const AirportMoment& moment, const std::vector<PetActor*>& cast) {
    StageController& stage = parts_.controller;
    const auto display = alertDisplay(stage);
    if (!display) return false;
    const auto shown = stage.scene(display->id);
    if (!shown) return false;
    SportsScene* opened = sports_.openScene(true);
    if (opened == nullptr) return false;
    SportsScene& scene = *opened;
    const double P = stage.pointSize();
    const double width = display->frame.width();
    const double top = usableTop(*display);
    scene::Node& layer = shown->effects();

    struct Row {
        double y, size, speed, z;
    };
    // The aircraft flies at z 300, between the rows: the small slow clouds at 290 pass behind it
    // and the large fast ones at 310 in front, which gives depth.
    for (const Row& row : {Row{top - 4.6 * P, 1.1 * P, 70, 290}, Row{top - 5.4 * P, 1.5 * P, 120, 310}})
        for (int i = 0; i < 7; ++i) {
            auto cloud = skyCloud(row.size);
            cloud->setAlpha(0);
            // Seven clouds at steps of a sixth of the width reach from one edge to the other, each
            // with a height up to 10 points off its row.
            addProp(scene, layer, cloud, {i * width / 6, row.y + parts_.random.uniform(-10, 10)}, row.z);
            // Speed is in points a second: 70 over 9 seconds moves a cloud 630 points to the left,
            // once it has faded in.
            cloud->run(Action::sequence({Action::fadeAlphaTo(0.92, 0.6), Action::moveBy(-9 * row.speed, 0, 9)}));
        }

    auto plane = aircraftNode(moment.aircraft, 0.7 * P, moment.tail, stage.reduceMotion);
    if (const auto gear = plane->childNamed("gear")) gear->setHidden(true);
    const double planeY = top - 3.2 * P;
    addProp(scene, layer, plane, {-6 * P, planeY}, 300);
    // In over 2.5 seconds, a slow drift for 4, then out over 2.4: 8.9 in all, close to the card's
    // 8.8. Starting and ending 6 P outside the display hides both ends of the path.
    plane->run(Action::sequence({Action::moveTo(0.42 * width, planeY, 2.5), Action::moveBy(0.8 * P, 0, 4),
                                 Action::moveTo(width + 6 * P, planeY, 2.4)}));
    // The bob runs beside the crossing under its own key. Its two halves cancel out, so the height
    // does not creep however often it repeats.
    plane->run(Action::repeatForever(Action::sequence({Action::moveBy(0, 5, 1.2), Action::moveBy(0, -5, 1.2)})), "bob");

    // The aircraft is drawn at 0.7 P, so 0.35 P times its length is half its drawn length, the way
    // from centre to tail. A length of 4 with P at 50 gives 70 points.
    const double tailBack = shapeOf(moment.aircraft).length * 0.35 * P;
    // Forty puffs 0.2 seconds apart cover the first 7.8 seconds. Each lives for 2 and then removes
    // itself, so only about ten show at a time.
    trail(plane, shown, true, 40, 0, 0.2, [tailBack, P](const scene::Node& aircraft) {
        auto puff = scene::ShapeNode::rect(QRectF(-0.3 * P, -1.5, 0.6 * P, 3), 1.5, {.fill = QColor(Qt::white)});
        puff->setPosition(aircraft.position() + QPointF(-tailBack, 0.3 * P));
        // One below the aircraft's 300, so the contrail stays behind it yet in front of the far
        // clouds.
        puff->setZPosition(299);
        puff->run(Action::sequence({Action::group({Action::scaleXTo(3, 2), Action::fadeOut(2)}), Action::removeFromParent()}));
        return puff;
    });

    cruiseCard(moment, layer, width, top, P, scene);
    // The cast arrives here unshuffled, so the pet that cheers is the first eligible one.
    if (!cast.empty()) {
        parts_.controller.emote(cast.front()->pet.id, core::Mood::happy, 5);
        speak(cast.front()->pet.id, "flight.enroute");
    }
    parts_.announce(moment.left ? moment.title + ", " + *moment.left : moment.title, cruisePriority);
    parts_.hooks.motion().scheduleWorld(true);
    sports_.finishSports(scene, cruiseSeconds);
    return true;
}

// Builds the card around its own origin, the middle of the track, and only then places it. The
// order matters: the paper is measured from what the card already holds.
void AirportScene::cruiseCard(const AirportMoment& moment, scene::Node& layer, double width, double top, double P,
                              SportsScene& scene) {
    const QColor ink = scene::hexColour(scene::Effects::ink);
    const double W = std::min(9 * P, width / 2);
    // Unknown progress is shown as halfway, and values outside 0 to 1 are held to the ends so that
    // the bar and glyph stay on the track.
    const double p = std::clamp(moment.progress.value_or(0.5), 0.0, 1.0);
    auto card = scene::Node::make();
    QColor track(Qt::white);
    track.setAlphaF(0.6);
    card->addChild(scene::ShapeNode::rect(QRectF(-W / 2, -2, W, 4), 2, {.fill = track, .stroke = ink}));
    // Shares the track's left edge and grows to the right. With W at 400 and p at 0.25 it is 100
    // wide, and the glyph below sits at its tip, x = -100.
    auto flown = scene::ShapeNode::rect(QRectF(-W / 2, -2, p * W, 4), 2, {.fill = scene::hexColour(moment.tail)});
    flown->setName("progress");
    card->addChild(flown);
    const auto label = [&](std::string text, double size, QPointF at) {
        auto node = scene::LabelNode::make(
            std::move(text), {.size = size,
                              .color = ink,
                              .centredVertically = true,
                              .face = parts_.view.theme.font(size, render::FontWeight::semibold)});
        node->setPosition(at);
        card->addChild(node);
        return node;
    };
    label(moment.fromCode, 16, {-W / 2 - 26, 0});
    label(moment.toCode, 16, {W / 2 + 26, 0});
    label(std::string(kPlaneGlyph), 22, {-W / 2 + p * W, 1})->setName("glyph");
    // Without a time left this line is absent, and the paper comes out shorter because it is
    // fitted to the contents.
    if (moment.left) label(moment.title + " \u00B7 " + *moment.left, 14, {0, -24});
    QColor paper(Qt::white);
    paper.setAlphaF(0.85);
    // Measure after the last label and before the background is added; a label added later could
    // stick out of the paper.
    const QRectF box = treeBox(*card).adjusted(-14, -10, 14, 10);
    auto background = scene::ShapeNode::rect(box, 12, {.fill = paper, .stroke = ink, .lineWidth = 2});
    // Added last but drawn behind its siblings, thanks to the negative z.
    background->setZPosition(-1);
    card->addChild(background);
    card->setName("route-card");
    card->setAlpha(0);
    addProp(scene, layer, card, {width / 2, top - 1.1 * P}, 320);
    card->run(Action::sequence({Action::fadeIn(0.4), Action::wait(8), Action::fadeOut(0.4)}));
}

} // namespace kobble::stage
