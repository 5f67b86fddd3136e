#include "stage/island/NotchSwings.hpp"

#include "stage/hooks/StageBanners.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StagePointer.hpp"
#include "stage/hooks/StageSurprises.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::stage {

namespace {

bool atNotch(const PetActor& actor) { return isOneOf<mode::Climbing, mode::Swinging>(actor.mode); }

double bottom(const QRectF& r) { return r.y(); }

} // namespace

std::optional<QRectF> NotchSwings::notch(const PetActor& actor) const {
    const auto& displays = stage_.displays();
    const auto display = std::ranges::find(displays, actor.display, &DisplayInfo::id);
    return display == displays.end() ? std::nullopt : island_.notchOf(*display);
}

bool NotchSwings::canPlayAtNotch(const PetActor& actor) const {
    if (!stage_.settings().useNotch) return false;
    const auto rect = notch(actor);
    if (!rect || stage_.reduceMotion || stage_.isHidden() || stage_.lowPower) return false;
    if (clock_.now().since(lastNotchPlay_) <= playGap) return false;
    if (cards_.isShowingCard() || hooks_.banners().bannerFlying() || hooks_.surprises().surpriseRunning() ||
        hooks_.pointer().dragging())
        return false;
    if (island_.standing() || island_.alert()) return false;
    if (std::ranges::any_of(stage_.actors(), [](const auto& entry) { return atNotch(*entry.second); })) return false;
    if (!actor.surfaceID) return false;
    return !rect->adjusted(-pointerClear, -pointerClear, pointerClear, pointerClear).contains(stage_.pointer());
}

bool NotchSwings::startNotchSwing(PetActor& actor) {
    if (!canPlayAtNotch(actor)) return false;
    const QRectF rect = *notch(actor);
    const auto now = clock_.now();
    lastNotchPlay_ = now;
    const double inset = std::min(0.2 * rect.width(), endInset());
    const bool rightward = rect.center().x() > actor.position.x();
    const double from = rightward ? rect.left() + inset : rect.right() - inset;
    const double to = rightward ? rect.right() - inset : rect.left() + inset;
    int steps = static_cast<int>(std::lround(std::abs(to - from) / spacing()));
    if (steps < 3) steps = 2;
    actor.bars = PetActor::Bars{from, to, bottom(rect), steps};

    const QPointF target(from, bottom(rect) - rope());
    const double distance = std::hypot(target.x() - actor.position.x(), target.y() - actor.position.y());
    actor.surfaceID.reset();
    actor.windowOffset.reset();
    actor.face(to);
    actor.setPose(core::Pose::hang, now);
    actor.sprite->showFrame(1);
    actor.mode = mode::Climbing{actor.position, target, now, std::clamp(distance / 900, 0.5, 1.2)};
    stage_.reports.send(report::Speak{actor.pet.id, brain::LineRequest{"notch.swing", {}}});
    hooks_.motion().scheduleWorld(true);
    return true;
}

void NotchSwings::stepSwing(PetActor& actor, const mode::Swinging& swing, core::Date now) {
    const double t = now.since(swing.start);
    const double length = rope();
    double angle = 0;
    QPointF centre = swing.anchor;
    double speed = 0;
    int frame = 0;
    if (!actor.bars) {
        angle = std::sin(2 * std::numbers::pi * t / 1.6) * 0.38 * std::max(1 - t / 9.8, 0.35);
    } else {
        const auto& bars = *actor.bars;
        const int n = bars.steps;
        const bool rightward = bars.to > bars.from;
        if (t < 0.5 * n) {
            // Hand over hand, one swing each half second, each easing in and out.
            const double k = std::floor(2 * t);
            const double q = 2 * t - k;
            centre = {bars.from + (bars.to - bars.from) * (k + q * q * (3 - 2 * q)) / n, bars.y};
            angle = std::sin(std::numbers::pi * q) * (rightward ? -0.3 : 0.3);
            frame = q < 0.55 ? 1 : 0;
        } else {
            const double u = t - 0.5 * n;
            const double omega = 2 * std::numbers::pi / 1.3;
            const double reach = rightward ? 0.36 : -0.36;
            angle = std::sin(omega * u) * reach * std::max(1 - u / 4, 0.4);
            centre = {bars.to, bars.y};
            speed = std::cos(omega * u) * reach * omega * length;
        }
    }
    actor.position = {centre.x() + length * std::sin(angle), centre.y() - length * std::cos(angle)};
    actor.sprite->setRotation(angle);
    actor.sprite->showFrame(frame);
    const QPointF pointer = stage_.pointer();
    const bool pointerNear = std::hypot(pointer.x() - centre.x(), pointer.y() - centre.y()) < pointerRelease;
    if (now >= swing.until || pointerNear || stage_.isHidden() || !stage_.settings().useNotch) {
        if (speed == 0 && actor.bars) speed = actor.bars->to > actor.bars->from ? 160 : -160;
        letGo(actor, speed);
    }
}

void NotchSwings::drop(PetActor& actor, QPointF velocity) {
    actor.sprite->setRotation(0);
    actor.bars.reset();
    actor.velocity = velocity;
    actor.surfaceID.reset();
    actor.mode = mode::Falling{};
    actor.setPose(core::Pose::grabbed, clock_.now());
    hooks_.motion().scheduleWorld(true);
}

void NotchSwings::letGo(PetActor& actor, double swingVelocity) { drop(actor, {std::clamp(swingVelocity, -220.0, 220.0), 40}); }

void NotchSwings::letGoOfNotch() {
    for (const auto& [id, actor] : stage_.actors()) {
        if (atNotch(*actor)) drop(*actor, {0, 40});
    }
}

bool NotchSwings::playAtNotchNow() {
    lastNotchPlay_ = core::Date::fromSeconds(-1e12);
    std::vector<PetActor*> byX;
    for (const auto& [id, actor] : stage_.actors())
        byX.push_back(actor.get());
    std::ranges::sort(byX, {}, [](const PetActor* actor) { return actor->position.x(); });
    return std::ranges::any_of(byX, [&](PetActor* actor) { return startNotchSwing(*actor); });
}

} // namespace kobble::stage
