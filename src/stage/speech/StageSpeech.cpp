#include "stage/speech/StageSpeech.hpp"

#include "content/text/TextMeasure.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageBanners.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageSurprises.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

namespace {

constexpr double fadeIn = 0.15;

} // namespace

StageSpeech::StageSpeech(StageController& stage, StageHooks& hooks, StageClock& clock, OverlayViews& views,
                         std::uint64_t seed)
    : stage_(stage), hooks_(hooks), clock_(clock), views_(views), random_(core::PCG32::seeded(seed, 18)) {}

double StageSpeech::readingTime(const std::string& text, double loudness) {
    const double characters = static_cast<double>(content::graphemeCount(text));
    return std::clamp(characters / 12, 3.0, 5.0) + 1.5 * loudness;
}

const DisplayInfo* StageSpeech::displayOf(DisplayID id) const {
    const auto& displays = stage_.displays();
    const auto found = std::ranges::find(displays, id, &DisplayInfo::id);
    return found == displays.end() ? nullptr : &*found;
}

double StageSpeech::ceiling(const DisplayInfo& display, double height) {
    const double top = std::min(maxY(display.frame) - display.safeTop, maxY(display.visibleFrame));
    return top - minY(display.frame) - height - 4;
}

void StageSpeech::moveTo(OverlayItem& item, DisplayID display) {
    const auto scene = stage_.scene(display);
    if (!scene) return;
    scene->overlay().addChild(item.hosting);
    item.display = display;
}

void StageSpeech::show(OverlayItem& item) {
    if (const auto scene = stage_.scene(item.display)) scene->overlay().addChild(item.hosting);
    item.hosting->setHidden(hidden_);
}

bool StageSpeech::say(const core::Uuid& pet, const std::string& text, std::optional<double> duration,
                      bool inReplay, double loudness) {
    const PetActor* actor = stage_.actor(pet);
    if (!actor || actor->hidden || stage_.isHidden()) return false;
    const auto now = clock_.now();
    switch (stage_.settings().speechLevel) {
    case SpeechLevel::none:
        return false;
    case SpeechLevel::low:
        if (now.since(lastBubbleAt_) < lowSpeechGap) return false;
        break;
    case SpeechLevel::normal:
        break;
    }
    lastBubbleAt_ = now;
    removeBubble(pet);
    if (bubbles_.size() >= maxBubbles) {
        const auto oldest = std::ranges::min_element(
            bubbleText_, [](const auto& a, const auto& b) { return a.second.shown < b.second.shown; });
        // A copy: the key is the entry the call erases.
        removeBubble(core::Uuid(oldest->first));
    }
    const OverlayView view = views_.bubble(text, BubbleTail::down, loudness, !stage_.reduceMotion);
    auto item = std::make_shared<OverlayItem>(
        view.node, false, pet, now.adding(duration.value_or(readingTime(text, loudness))), actor->display);
    item->setSize(view.size);
    show(*item);
    bubbles_[pet] = item;
    bubbleText_[pet] = BubbleText{text, BubbleTail::down, now, loudness};
    if (inReplay) hooks_.moments().recordLine(audio::ReplayLine{0, pet, actor->pet.name, text}, now);
    layoutBubbles();
    if (stage_.reduceMotion) {
        item->hosting->setAlpha(1);
    } else {
        item->hosting->setAlpha(0);
        item->hosting->run(scene::Action::fadeIn(fadeIn));
    }
    hooks_.motion().scheduleWorld(true);
    return true;
}

void StageSpeech::removeBubble(const core::Uuid& pet) {
    const auto found = bubbles_.find(pet);
    if (found == bubbles_.end()) return;
    found->second->hosting->removeFromParent();
    bubbles_.erase(found);
    bubbleText_.erase(pet);
}

void StageSpeech::setBubblesHidden(bool hidden) {
    hidden_ = hidden;
    for (const auto& [pet, item] : bubbles_)
        item->hosting->setHidden(hidden);
    if (hint_) hint_->item->hosting->setHidden(hidden);
}

void StageSpeech::overlayObstacles(DisplayID display, std::vector<QRectF>& frames) const {
    const auto add = [display, &frames](const OverlayItem* item) {
        if (item && item->display == display) frames.push_back(item->frame);
    };
    add(hint_ ? hint_->item.get() : nullptr);
    add(hooks_.moments().helperCardItem());
    add(hooks_.surprises().choiceCardItem());
    for (const OverlayItem* card : hooks_.cases().timeOutCardItems())
        add(card);
    for (const OverlayItem* item :
         {hooks_.moments().momentCardItem(), hooks_.menus().menuItem(), hooks_.extras().visitorHoverItem(),
          hooks_.banners().bannerItem(), hooks_.shows().showPanelItem()})
        add(item);
}

void StageSpeech::layoutBubbles() {
    // Oldest first; bubbles shown at the same moment in the order of their pets.
    auto& order = buffers_.order;
    order.clear();
    for (const auto& [pet, item] : bubbles_) {
        const auto text = bubbleText_.find(pet);
        order.emplace_back(text == bubbleText_.end() ? core::Date::fromSeconds(-1e12) : text->second.shown,
                           pet);
    }
    std::ranges::sort(order);
    buffers_.placed.clear();
    for (const auto& [shown, pet] : order)
        placeBubble(pet);
}

void StageSpeech::placeBubble(const core::Uuid& pet) {
    OverlayItem& item = *bubbles_.at(pet);
    const PetActor* actor = stage_.actor(pet);
    const DisplayInfo* display = actor ? displayOf(actor->display) : nullptr;
    if (!display) return;
    if (item.display != actor->display) moveTo(item, actor->display);

    LayoutBuffers& b = buffers_;
    const auto now = clock_.now();
    // Its own name tag stands over what it holds: the bubble goes above both.
    const HeldFrames held = hooks_.heldItems().heldPropFrames(*actor);
    b.ownProps.assign(held.begin(), held.end());
    if (const auto tag = hooks_.heldItems().heldTagFrame(*actor)) b.ownProps.push_back(*tag);
    b.otherProps.clear();
    b.obstacles.clear();
    b.crossings.clear();
    for (const auto& [id, frame] : b.placed) {
        if (id == display->id) b.obstacles.push_back(frame);
    }
    // The tail must not cross the bubbles placed before it either.
    b.crossings.assign(b.obstacles.begin(), b.obstacles.end());
    for (const auto& [id, other] : stage_.actors()) {
        if (other.get() == actor || other->hidden || other->display != actor->display) continue;
        const QRectF drawn = other->drawnRect(now);
        // Covering a pet costs twice its area.
        b.obstacles.insert(b.obstacles.end(), {drawn, drawn});
        for (const QRectF& prop : hooks_.heldItems().heldPropFrames(*other))
            b.otherProps.push_back(prop);
        // A bubble over another's name tag hides what that pet holds.
        if (const auto tag = hooks_.heldItems().heldTagFrame(*other)) b.obstacles.push_back(*tag);
    }
    b.obstacles.insert(b.obstacles.end(), b.ownProps.begin(), b.ownProps.end());
    b.obstacles.insert(b.obstacles.end(), b.otherProps.begin(), b.otherProps.end());
    b.overlays.clear();
    overlayObstacles(display->id, b.overlays);
    b.obstacles.insert(b.obstacles.end(), b.overlays.begin(), b.overlays.end());
    b.crossings.insert(b.crossings.end(), b.overlays.begin(), b.overlays.end());

    const BubbleSubject subject{.size = item.frame.size(),
                                .drawn = actor->drawnRect(now),
                                .facingLeft = actor->facingLeft,
                                .swinging = std::holds_alternative<mode::Swinging>(actor->mode),
                                .sideGap = stage_.settings().petSize == PetSize::large ? 48.0 : 40.0,
                                .ownProps = b.ownProps,
                                .otherProps = b.otherProps};
    const TailReach tail{maxY(subject.drawn) + 2, b.crossings};
    bubbleSpots(subject, b.spots);
    for (BubbleSpot& spot : b.spots)
        spot =
            clampSpot(spot, subject.size, display->frame.width(), ceiling(*display, subject.size.height()));
    const BubbleSpot best = bestSpot(b.spots, subject.size, b.obstacles, item.frame.topLeft(), tail);
    item.setOrigin({std::round(best.origin.x()), std::round(best.origin.y())});

    const auto text = bubbleText_.find(pet);
    if (text != bubbleText_.end() && text->second.tail != best.tail) {
        const OverlayView view =
            views_.bubble(text->second.text, best.tail, text->second.loudness, !stage_.reduceMotion);
        view.node->setAlpha(item.hosting->alpha());
        item.hosting->removeFromParent();
        item.hosting = view.node;
        show(item);
        item.setSize(view.size);
        text->second.tail = best.tail;
    }
    b.placed.emplace_back(display->id, item.frame);
}

void StageSpeech::positionAbove(OverlayItem& item, const PetActor& actor, double extra) {
    const DisplayInfo* display = displayOf(actor.display);
    if (!display) return;
    if (item.display != actor.display) moveTo(item, actor.display);
    const QSizeF size = item.frame.size();
    const QPointF p = stage_.localPoint(actor.position, actor.display);
    const double x =
        std::min(display->frame.width() - size.width() - 8, std::max(8.0, p.x() - size.width() / 2));
    const double y =
        std::min(ceiling(*display, size.height()), p.y() + 0.95 * actor.sprite->pointSize() + extra);
    item.setOrigin({x, y});
}

} // namespace kobble::stage
