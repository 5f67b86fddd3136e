/*
 * Splits a banner's text into words, draws a board for each, and sends one pet drawing per board
 * up from a trampoline in the display's effects layer. `play` checks the scene, the word count and
 * the pets before it touches the layer, then clears an earlier banner, builds the trampoline,
 * measures the boards to lay out the row and gives every jumper its whole act as one action
 * sequence. No timer follows the act afterwards: start delays, `bobs` and the trampoline's own
 * wait are fixed numbers that must agree. The trampoline and the jumpers share one node name,
 * which is how the next banner finds them.
 */
#include "stage/scenes/TrampolineBanner.hpp"

#include "core/text/Graphemes.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/TimingCurve.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/reports/SpeechReports.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using scene::Action;
constexpr std::string_view kBouncer = "banner-bouncer";
constexpr std::string_view kLegs = "#5C5566";
constexpr int kBannerAnnouncePriority = 50;

// The node's drawing and its children's, in its parent's points (rotation left out).
QRectF treeBounds(const scene::Node& node) {
    QRectF bounds = node.contentBounds();
    for (const auto& child : node.children()) {
        // Recursion stops at a node without children, whose own drawing is its whole bounds.
        const QRectF inner = treeBounds(*child);
        if (inner.isNull()) continue;
        bounds = bounds.isNull() ? inner : bounds.united(inner);
    }
    // A tree that draws nothing stays null, so the parent skips it instead of stretching its
    // bounds to this node's position.
    if (bounds.isNull()) return bounds;
    // Scale applies before position: bounds from x -3, 6 wide, in a node at x 10 with scale 2
    // become x 4, 12 wide.
    return QRectF(node.position().x() + bounds.x() * node.xScale(), node.position().y() + bounds.y() * node.yScale(),
                  bounds.width() * node.xScale(), bounds.height() * node.yScale());
}

// The reactions' sign when they draw one; else a board of our own in the accent.
std::shared_ptr<scene::Node> board(const StageAlertReactions& reactions, const std::string& word,
                                   std::string_view accent, double size) {
    if (auto sign = reactions.reactionProp("sign", accent, size, word)) return sign;
    const double h = 0.5 * size;
    const auto characters = static_cast<double>(core::graphemeCount(word, 64));
    // Width follows the number of graphemes, not bytes, so an accented letter counts once. At size
    // 100 five characters give 30 + 120 = 150, while two would give 78 and are raised to the
    // minimum of 80.
    const double w = std::max(0.8 * size, 0.3 * size + 0.24 * size * characters);
    auto made = scene::Node::make();
    made->addChild(scene::ShapeNode::rect(QRectF(-w / 2, 0, w, h), 8,
                                          {.fill = scene::hexColour(accent),
                                           .stroke = scene::hexColour(scene::Effects::ink), .lineWidth = 2}));
    auto label = scene::LabelNode::make(word, {.size = 0.5 * h, .color = QColor(Qt::white), .centredVertically = true});
    label->setPosition({0, h / 2});
    made->addChild(label);
    return made;
}

} // namespace

// Walks the text by code point and cuts slices out of it. `start` is the byte where the current
// word began, or -1 between words, so runs of spaces yield no empty words. In "  hi you" the first
// word opens at byte 2 and is cut at byte 4.
std::vector<std::string> TrampolineBanner::words(std::string_view text) {
    std::vector<std::string> found;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t start = -1;
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t at = i;
        UChar32 c = 0;
        // Moves `i` past the whole code point, which is why `at` was saved first. Ill-formed bytes
        // read as U+FFFD, which is no white space, so they stay inside their word.
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        const bool space = u_isUWhiteSpace(c);
        if (space && start >= 0) {
            found.emplace_back(text.substr(std::size_t(start), std::size_t(at - start)));
            start = -1;
        } else if (!space && start < 0) {
            start = at;
        }
    }
    // A word that runs to the end of the text meets no closing space and is added here.
    if (start >= 0) found.emplace_back(text.substr(std::size_t(start)));
    return found;
}

// `i` must be below `count`, because the subtraction is unsigned and would wrap.
int TrampolineBanner::bobs(std::size_t i, std::size_t count) {
    const double later = static_cast<double>(count - 1 - i);
    const double hold = later * apart * 0.3 + later * apart + 2.6;
    // One bob lasts 0.7 seconds, up and down. With seven words the first jumper has 5.564 seconds
    // and bobs 7 times; the last has 2.6 and bobs 3 times.
    return std::max(static_cast<int>(std::floor(hold / 0.7)), 1);
}

std::vector<StagePet> TrampolineBanner::jumpers(const std::optional<StagePet>& pet, DisplayID display) const {
    const core::Date now = clock_.now();
    std::vector<StagePet> chosen;
    if (pet) chosen.push_back(*pet);
    for (const auto& [id, actor] : stage_.actors()) {
        // The requested pet is already at the front; without this it would be listed twice.
        if (pet && id == pet->id) continue;
        // These tests apply to the other pets only; the requested one jumps even when hidden or on
        // another display.
        if (actor->hidden || actor->isHolding || actor->isStationed || actor->display != display) continue;
        if (actor->pet.simmer && actor->pet.simmer->isApart(now)) continue;
        chosen.push_back(actor->pet);
    }
    return chosen;
}

bool TrampolineBanner::play(std::string_view text, const std::optional<StagePet>& pet, const DisplayInfo& display,
                            const std::optional<std::string>& accent) {
    const auto shown = stage_.scene(display.id);
    if (!shown) return false;
    const std::vector<std::string> row = words(text);
    if (row.size() < fewestWords || row.size() > mostWords) return false;
    const std::vector<StagePet> pets = jumpers(pet, display.id);
    // Past this point there is at least one pet, which the `i % pets.size()` below relies on.
    if (pets.empty()) return false;

    scene::Node& layer = shown->effects();
    // The loop runs over a copy of the child list, since removing a child changes the original.
    // Boards are children of their jumpers and leave with them.
    for (const auto& child : std::vector(layer.children()))
        if (child->name() == kBouncer) child->removeFromParent();
    const std::string colour = accent.value_or(std::string(defaultAccent));
    const double s = 0.8 * stage_.pointSize();
    const QRectF frame = display.frame, visible = display.visibleFrame;
    // Nodes are placed relative to the display's frame, so its origin is taken off the desktop
    // height.
    const double groundY = display.groundY(frame.center().x()) - frame.y();
    const scene::ShapeNode::Style legs{.fill = scene::hexColour(kLegs), .stroke = scene::hexColour(scene::Effects::ink),
                                       .lineWidth = 1, .join = Qt::RoundJoin};
    auto trampoline = scene::Node::make();
    trampoline->setName(std::string(kBouncer));
    trampoline->setPosition({frame.width() / 2, groundY});
    trampoline->setZPosition(296);
    trampoline->addChild(scene::ShapeNode::rect(QRectF(-0.7 * s - 2, 0, 4, 0.32 * s), 0, legs));
    trampoline->addChild(scene::ShapeNode::rect(QRectF(0.7 * s - 2, 0, 4, 0.32 * s), 0, legs));
    auto bed = scene::ShapeNode::rect(QRectF(-0.85 * s, 0.28 * s, 1.7 * s, 0.12 * s), 5,
                                      {.fill = scene::hexColour(colour), .stroke = scene::hexColour(scene::Effects::ink),
                                       .lineWidth = 2, .join = Qt::RoundJoin});
    trampoline->addChild(bed);
    trampoline->setScale(0.01);
    layer.addChild(trampoline);
    // The pop-up takes 0.3 seconds, so the shrinking starts at 8.4. The slowest of seven jumpers
    // is gone after about 6.5, so the bed is still there for every landing.
    trampoline->run(Action::sequence({Action::scaleTo(1.1, 0.2), Action::scaleTo(1, 0.1), Action::wait(8.4 - 0.3),
                                      Action::scaleTo(0.01, 0.25), Action::removeFromParent()}));

    std::vector<std::shared_ptr<scene::Node>> boards;
    std::vector<double> widths;
    double total = 0;
    for (const std::string& word : row) {
        auto made = board(hooks_.alertReactions(), word, colour, 1.3 * s);
        // Measured at natural size, before `fit` scales the boards, because `fit` is worked out
        // from these widths.
        widths.push_back(treeBounds(*made).width());
        total += widths.back();
        boards.push_back(std::move(made));
    }
    const std::size_t n = row.size() - 1;
    const double gap = 0.25 * s, span = total + gap * static_cast<double>(n);
    // Leaves 20 points free at each side and never enlarges. On a frame 1000 wide a span of 1200
    // gives 0.8, and the row then starts at 500 - 480 = 20.
    const double fit = std::min((frame.width() - 40) / span, 1.0);
    const double left = frame.width() / 2 - fit * span / 2;
    // Takes the lower of the safe top and the visible top, then leaves 2.1 * s for the jumper and
    // its board. A board drawn here ends 1.05 * s + 0.65 * s = 1.7 * s above the jumper's
    // position, and a bob adds 4 points.
    const double peakY =
        std::min(frame.y() + frame.height() - display.safeTop, visible.y() + visible.height()) - frame.y() - 2.1 * s;
    // The top of the bed: it begins at 0.28 * s and is 0.12 * s thick.
    const double baseY = groundY + 0.4 * s;
    const auto screens = stage_.screens();
    const double backing = screens.empty() ? 2 : screens.front().scale;
    // The actions can outlast what they touch: the bed is held weakly, and the stage, captured by
    // reference, is used only while its lifetime token lives.
    const std::weak_ptr<scene::Node> heldBed = bed;
    const std::weak_ptr<int> alive = stage_.lifetime();
    const auto bounce = Action::perform([heldBed, alive, &stage = stage_](scene::Node&) {
        if (const auto b = heldBed.lock())
            b->run(Action::sequence({Action::scaleTo(1, 0.4, 0.06), Action::scaleTo(1, 1.15, 0.1), Action::scaleTo(1, 1, 0.08)}));
        if (!alive.expired()) stage.reports.send(report::Sound{audio::SoundEffect::boop});
    });
    double before = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // `before` sums unscaled widths and gaps, so `fit` is applied to the whole offset at once.
        const double x = left + fit * (before + widths[i] / 2);
        before += widths[i] + gap;
        // Pets repeat when words outnumber them: five words and two pets give 0, 1, 0, 1, 0.
        const StagePet& jumper = pets[i % pets.size()];
        auto sprite = scene::PetSprite::make(jumper.id, jumper.look, s, art_.cache, art_.artist);
        sprite->setBackingScale(backing);
        sprite->setPose(core::Pose::jump, core::Mood::happy);
        sprite->setName(std::string(kBouncer));
        hooks_.moments().keepOutOfReplays(sprite); // with its board
        sprite->setZPosition(300 + static_cast<double>(i));
        sprite->setPosition({frame.width() / 2, baseY});
        // All jumpers are added at once and wait on the bed unseen until their turn.
        sprite->setAlpha(0);
        boards[i]->setScale(fit);
        boards[i]->setPosition({0, 1.05 * s});
        sprite->addChild(boards[i]);
        layer.addChild(sprite);
        const Action bob = Action::sequence({Action::moveBy(0, 4, 0.35), Action::moveBy(0, -4, 0.35)});
        // Up slowing, bobbing, down gathering speed, then sinking into the bed while fading.
        // `bounce` runs at take-off and at landing; the final removal takes the board along.
        sprite->run(Action::sequence(
            {Action::wait(static_cast<double>(i) * apart), bounce, Action::fadeIn(0.08),
             Action::moveTo(x, peakY, 0.75).withCurve(scene::TimingCurve::easeOut), Action::repeat(bob, bobs(i, row.size())),
             Action::moveTo(frame.width() / 2, baseY, 0.55).withCurve(scene::TimingCurve::easeIn), bounce,
             Action::group({Action::moveBy(0, -0.3 * s, 0.2), Action::fadeOut(0.2)}), Action::removeFromParent()}));
    }
    if (screenReader_) screenReader_->announce(std::string(text), kBannerAnnouncePriority);
    hooks_.motion().scheduleWorld(true);
    return true;
}

} // namespace kobble::stage
