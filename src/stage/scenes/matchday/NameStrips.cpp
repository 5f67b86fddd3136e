/*
 * Turns a goal or card moment into a caption and shows it on one display's overlay layer. The
 * caption value is built first, then its view is hosted, placed, added and timed to remove itself,
 * and last its spoken form is announced. The place is worked out in stage coordinates, turned into
 * display-local ones and then held inside the display's edges. When no display or no scene for it
 * is found, nothing is shown and nothing is announced.
 */
#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/views/boards/NameStripView.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/moments/SportsMoment.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/matchday/MatchBoards.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/speech/StageSpeech.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

constexpr std::string_view kStripName = "nameStrip";
constexpr std::string_view kStripRed = "#D7263D";
constexpr double kStripAboveFloor = 2.55; // pet lengths
constexpr double kStripEdge = 12;         // points kept from the display's sides
constexpr double kStripBelowTop = 8;      // points kept under the usable top
constexpr double kStripShown = 6;
constexpr double kStripFade = 0.3;
constexpr int kStripPriority = 50;

// Inner marks stay: "!!GOAL!!" gives first 2 and last 5, so four characters, "GOAL". A word of
// nothing but marks gives an empty string.
std::string trimmedBangs(std::string_view word) {
    const auto first = word.find_first_not_of('!');
    if (first == std::string_view::npos) return {};
    return std::string(word.substr(first, word.find_last_not_of('!') - first + 1));
}

} // namespace

std::optional<NameStrip> NameStrip::of(const SportsMoment& moment) {
    using Kind = SportsMoment::Kind;
    if (moment.kind == Kind::goal) {
        std::string detail = moment.minute.value_or("");
        // The two spaces go in only between two present parts: "45'" and "2-1" give "45'  2-1",
        // while a scoreline alone gets no leading gap.
        if (!moment.scoreline.empty()) detail += (detail.empty() ? "" : "  ") + moment.scoreline;
        return NameStrip{.title = trimmedBangs(moment.scoreWord.value_or("")),
                         .name = moment.player,
                         .detail = detail.empty() ? std::nullopt : std::optional(detail),
                         .colour = moment.team ? moment.team->primary : "#FF9A62"};
    }
    if (moment.kind != Kind::card) return std::nullopt;
    if (moment.card == "yellow")
        return NameStrip{content::L("YELLOW CARD"), moment.player, moment.minute, "#FFD23F"};
    if (moment.card == "secondYellow")
        return NameStrip{content::L("SECOND YELLOW"), moment.player, moment.minute, std::string(kStripRed)};
    // Any card value other than the two tested above ends up here as a red card.
    return NameStrip{content::L("RED CARD"), moment.player, moment.minute, std::string(kStripRed)};
}

std::string NameStrip::spoken() const {
    std::string text = title;
    for (const auto& part : {name, detail})
        if (part) text += ", " + *part;
    return text;
}

void MatchBoards::nameStrip(const SportsMoment& moment, const Surface& surface) {
    if (const auto strip = NameStrip::of(moment)) showNameStrip(*strip, &surface);
}

// One strip a display: a newer one takes the older one's place at once.
void MatchBoards::showNameStrip(const NameStrip& strip, const Surface* over) {
    const StageController& stage = parts_.controller;
    std::optional<DisplayInfo> display;
    if (over)
        for (const DisplayInfo& d : stage.displays())
            if (d.id == over->display) display = d;
    // Reached without a surface, and also when the surface's display is no longer in the list.
    if (!display) display = alertDisplay(stage);
    if (!display) return;
    const auto shown = stage.scene(display->id);
    if (!shown) return;
    // Loops over a copy, because removeFromParent changes the overlay's own list of children.
    for (const auto& child : std::vector(shown->overlay().children()))
        if (child->name() == kStripName) child->removeFromParent();
    const OverlayView view = hostedView(
        scene::NameStripView::make(parts_.view, strip.title, strip.name, strip.detail, strip.colour));
    view.node->setName(std::string(kStripName));
    const QRectF frame = display->frame, visible = display->visibleFrame;
    double x = frame.center().x(), ground = frame.y();
    if (over) {
        x = (over->minX + over->maxX) / 2;
        ground = over->y;
    } else if (!display->dockHidden && visible.y() > frame.y() + 1) {
        // y grows upwards, so without a surface the strip stands on the bottom of the usable area
        // when that lies more than a point above the display's edge.
        ground = visible.y();
    }
    const QPointF anchor = stage.localPoint({x, ground + kStripAboveFloor * petSize(parts_)}, display->id);
    const double w = view.size.width(), h = view.size.height();
    // With a display 1000 wide, a strip of 300 and an anchor at 950, the centred left edge of 800
    // is pulled back to 1000 - 300 - 12 = 688. The right-hand limit is applied last and so wins
    // over the left one.
    const double left = std::round(std::min(std::max(anchor.x() - w / 2, kStripEdge), frame.width() - w - kStripEdge));
    // The lower of the safe area's top and the usable area's top, measured from the display's
    // bottom edge.
    const double top = std::min(frame.y() + frame.height() - display->safeTop, visible.y() + visible.height()) - frame.y();
    const double bottom = std::round(std::min(top - h - kStripBelowTop, anchor.y()));
    // The node is placed by its upper edge, while the limits above were worked out for the lower
    // one.
    view.node->setPosition({left, bottom + h});
    shown->overlay().addChild(view.node);
    using scene::Action;
    view.node->run(Action::sequence({Action::wait(kStripShown), Action::fadeOut(kStripFade), Action::removeFromParent()}));
    parts_.announce(strip.spoken(), kStripPriority);
}

} // namespace kobble::stage
