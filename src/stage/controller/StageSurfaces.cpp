#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/geometry/SurfaceComputer.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StagePointer.hpp"
#include "stage/hooks/StageProjects.hpp"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace kobble::stage {

namespace {

bool offTheDisplay(const DisplayInfo* display, double x) {
    return display && (x < minX(display->frame) || x > maxX(display->frame));
}

// Where a pet that one of Kobble's own windows came over steps out to: just inside the floor's end
// nearest it or, where another pet stands or is headed there, the next free spot further in, so
// that the pets under a window just opened line up beside it instead of heaping at its edge.
double stepOutSpot(const StageActors& actors, const PetActor& actor, const Surface& floor, double size) {
    const double spacing = 0.9 * size;
    const double inward = actor.position.x() > floor.maxX ? -1 : 1;
    const auto taken = [&](double x) {
        return std::ranges::any_of(actors, [&](const auto& entry) {
            const PetActor& other = *entry.second;
            if (&other == &actor || other.surfaceID != floor.id) return false;
            const auto* walking = std::get_if<mode::Walking>(&other.mode);
            return std::abs((walking ? walking->targetX : other.position.x()) - x) < spacing;
        });
    };
    double spot = floor.clamp(actor.position.x(), 0.4 * size);
    while (taken(spot) && floor.contains(spot + inward * spacing)) spot += inward * spacing;
    return spot;
}

} // namespace

double StageController::surfacePollInterval() const {
    const bool onWindow = std::ranges::any_of(actors_, [](const auto& entry) {
        return entry.second->surfaceID && entry.second->surfaceID->starts_with("win-");
    });
    if (!onWindow || lowPower) return 1;
    switch (settings_.motionQuality) {
    case MotionQuality::light:
        return 0.25;
    case MotionQuality::balanced:
        return 0.125;
    case MotionQuality::smooth:
        return 1.0 / 15;
    }
    return 1;
}

// Each display's scene is cut around Kobble's own windows on it: whatever the stage draws there
// (pets, bubbles, a scene's cast) would stand over the window the user opened, where the desktop
// stacks the overlay above it.
void StageController::keepOutOfOwnWindows() {
    for (const DisplayInfo& display : displays_) {
        const auto scene = this->scene(display.id);
        if (!scene) continue;
        const QRectF whole(QPointF(), display.frame.size());
        QPainterPath holes;
        for (const QRectF& own : ownWindows_) {
            const QRectF local = own.translated(-display.frame.topLeft()) & whole;
            if (local.isEmpty()) continue;
            QPainterPath hole;
            hole.addRect(local);
            holes = holes.united(hole);
        }
        QPainterPath cut;
        if (!holes.isEmpty()) {
            cut.addRect(whole);
            cut = cut.subtracted(holes);
        }
        if (cut != scene->clip()) scene->setClip(std::move(cut));
    }
}

namespace {

// The controllers alive, by a number never given twice: a poll's answer names its controller by
// number, so that it fits in std::function without an allocation and still finds none once the
// controller is gone.
struct LiveControllers {
    std::mutex lock;
    std::uint64_t last = 0;
    std::unordered_map<std::uint64_t, StageController*> byNumber;
};

LiveControllers& liveControllers() {
    static auto* live = new LiveControllers; // never destroyed: a controller may outlive statics
    return *live;
}

StageController* liveController(std::uint64_t number) {
    LiveControllers& live = liveControllers();
    const std::scoped_lock hold(live.lock);
    const auto found = live.byNumber.find(number);
    return found == live.byNumber.end() ? nullptr : found->second;
}

} // namespace

void StageController::enlist() {
    LiveControllers& live = liveControllers();
    const std::scoped_lock hold(live.lock);
    number_ = ++live.last;
    live.byNumber.emplace(number_, this);
}

void StageController::delist() {
    LiveControllers& live = liveControllers();
    const std::scoped_lock hold(live.lock);
    live.byNumber.erase(number_);
}

// Trivially copyable and two words: std::function holds it in place.
struct StageController::PollAnswer {
    std::uint64_t controller;
    std::uint64_t look;
    void operator()(const std::vector<WindowInfo>& windows) const {
        if (StageController* stage = liveController(controller)) stage->answerPoll(look, windows);
    }
};

void StageController::pollSurfaces() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    lastSurfacePoll_ = desktop_.clock.now();
    ++pollsStarted_;
    polled_.displays = displays_;
    polled_.space = space_;
    polled_.height = pointSize();
    if (hooks_.extras().studioRunning())
        answerPoll(pollsStarted_, {});
    else
        desktop_.windows.read(PollAnswer{number_, pollsStarted_});
}

void StageController::answerPoll(std::uint64_t look, const std::vector<WindowInfo>& read) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // Into the room of the last answer: a poll like the last allocates nothing.
    std::vector<WindowInfo>& windows = polled_.windows;
    windows.assign(read.begin(), read.end());
    ownWindows_.clear();
    for (WindowInfo& window : windows) {
        window.frame = polled_.space.toStage(window.frame);
        if (window.own) ownWindows_.push_back(window.frame);
    }
    lookAnswered_ = std::max(lookAnswered_, look);
    keepOutOfOwnWindows();
    applyReading(windows);
}

bool StageController::readLikeStanding(const std::vector<WindowInfo>& windows) const {
    return surfacesRead_.made && surfacesRead_.windows == windows && surfacesRead_.displays == polled_.displays &&
           surfacesRead_.height == polled_.height;
}

void StageController::applySurfaces(std::vector<Surface> surfaces, std::optional<QRectF> front,
                                    std::optional<std::set<DisplayID>> covered) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (!surfacesStillWanted(std::move(covered))) return;
    const auto oldIndex = replaceSurfaces(std::move(surfaces));
    surfacesRead_.made = false;
    frontWindow_ = front;
    followSurfaces(oldIndex);
}

void StageController::applyReading(const std::vector<WindowInfo>& windows) {
    if (!surfacesStillWanted(SurfaceComputer::fullScreenDisplays(windows, polled_.displays))) return;
    frontWindow_ = SurfaceComputer::frontWindow(windows);
    // The same reading makes the same surfaces: those standing stay, and so does their index. The
    // pets follow them from a copy, as from the index a new reading replaces: a move that polls
    // again meanwhile may replace this one. The copy goes into the room of the last, allocating
    // nothing; taken out while in use, so that such a poll gets one of its own.
    if (readLikeStanding(windows)) {
        std::unordered_map<std::string, Surface> standing = std::move(standingIndex_);
        standing = surfacesByID_;
        followSurfaces(standing);
        standingIndex_ = std::move(standing);
        return;
    }
    const auto oldIndex = replaceSurfaces(SurfaceComputer::compute(windows, polled_.displays, polled_.height));
    surfacesRead_.made = true;
    surfacesRead_.windows = windows;
    surfacesRead_.displays = polled_.displays;
    surfacesRead_.height = polled_.height;
    followSurfaces(oldIndex);
}

bool StageController::surfacesStillWanted(std::optional<std::set<DisplayID>> covered) {
    if (covered && *covered != coveredDisplays_ && !hooks_.extras().studioRunning()) {
        // The panel bars change first; the poll that refreshing them starts brings the ledges.
        coveredDisplays_ = std::move(*covered);
        refreshDock();
        hooks_.moments().refreshIsland();
        return false;
    }
    const auto poll = pollsStarted_;
    checkScreensChanged(desktop_.clock.now());
    // A panel refresh just started a newer poll; its answer replaces this one.
    return pollsStarted_ == poll;
}

std::unordered_map<std::string, Surface> StageController::replaceSurfaces(std::vector<Surface> surfaces) {
    auto oldIndex = std::move(surfacesByID_);
    surfaces_ = std::move(surfaces);
    surfacesByID_.clear();
    for (const Surface& s : surfaces_)
        surfacesByID_.try_emplace(s.id, s);
    return oldIndex;
}

void StageController::followSurfaces(const std::unordered_map<std::string, Surface>& oldIndex) {
    hooks_.projects().updateClaims();
    hooks_.moments().updateReplayLedges();
    hooks_.moments().placeWaitingBox();

    for (const auto& [project, surfaceID] : hooks_.projects().projectSurfaces()) {
        if (!surfaceID.starts_with("win-")) continue;
        const auto before = oldIndex.find(surfaceID);
        const auto after = surfacesByID_.find(surfaceID);
        const bool unchanged = before != oldIndex.end() && after != surfacesByID_.end() &&
                               before->second.y == after->second.y &&
                               before->second.windowMinX == after->second.windowMinX;
        if (!unchanged) hooks_.projects().removeProject(project);
    }

    bool changed = false;
    // Taken out while in use: a poll started from a pet's move gets a list of its own.
    std::vector<PetActor*> pets = std::move(petsMoved_);
    pets.clear();
    for (auto& [id, actor] : actors_)
        pets.push_back(actor.get());
    for (PetActor* actor : pets) {
        using namespace mode;
        if (!actor->surfaceID ||
            !isOneOf<Sitting, Walking, Napping, Looking, Chasing, Offscreen, Teetering, Dizzy, Idle, Peeking>(
                actor->mode)) {
            continue;
        }
        applyToPet(*actor, oldIndex, changed);
    }
    petsMoved_ = std::move(pets);
    if (changed) hooks_.motion().scheduleWorld(true);
}

void StageController::fall(PetActor& actor, QPointF velocity) {
    actor.ride.reset();
    actor.surfaceID.reset();
    actor.mode = mode::Falling{};
    actor.velocity = velocity;
    actor.setPose(core::Pose::grabbed, desktop_.clock.now());
}

void StageController::applyToPet(PetActor& actor, const std::unordered_map<std::string, Surface>& oldIndex,
                                 bool& changed) {
    const auto old = oldIndex.find(*actor.surfaceID);
    if (old == oldIndex.end()) {
        if (surfacesByID_.contains(*actor.surfaceID)) return;
        actor.windowOffset.reset();
        drop(actor);
        changed = true;
        return;
    }
    const Surface& was = old->second;
    if (was.kind == Surface::Kind::floor) {
        std::optional<Surface> now;
        if (auto found = surfacesByID_.find(*actor.surfaceID); found != surfacesByID_.end())
            now = found->second;
        else
            now = surface(actor);
        if (!now) return;
        const double dy = now->y - actor.position.y();
        if (std::abs(dy) <= 1) {
            // One of Kobble's own windows came over the stretch the pet stood on: it steps out. A
            // pet away beyond the floor's end stays there, and one walking onto the floor (in from
            // beyond its end) or off the display (on its way out) goes on with its own walk and
            // what waits for its arrival.
            if (now->contains(actor.position.x()) || std::holds_alternative<mode::Offscreen>(actor.mode))
                return;
            if (const auto* walking = std::get_if<mode::Walking>(&actor.mode);
                walking && (now->contains(walking->targetX) ||
                            offTheDisplay(displayWithID(actor.display), walking->targetX)))
                return;
            walk(actor, stepOutSpot(actors_, actor, *now, pointSize()), actor.pet.walkSpeed);
            changed = true;
            return;
        }
        changed = true;
        if (dy < 0) {
            drop(actor);
            return;
        }
        actor.position.setY(now->y);
        actor.surfaceID = now->id;
        if (!reduceMotion) actor.sprite->squash(0.08);
        return;
    }

    const auto ofTheWindow = [&](const Surface& s) { return s.windowID == was.windowID; };
    const double offset = actor.windowOffset.value_or(actor.position.x() - was.windowMinX.value_or(was.minX));
    changed = true;
    if (std::ranges::none_of(surfaces_, ofTheWindow)) {
        // The window closed: the pet pops up, falls, and says so once.
        fall(actor, {0, 120});
        reports.send(report::Speak{actor.pet.id, brain::LineRequest{"window.gone", {}}});
        return;
    }
    const auto now = desktop_.clock.now();
    for (const Surface& piece : surfaces_) {
        if (!ofTheWindow(piece)) continue;
        const Surface* c = &piece;
        const double base = c->windowMinX.value_or(c->minX);
        const double x = offset + base;
        if (x < c->minX || x > c->maxX) continue;
        const double dist = std::hypot(actor.position.x() - x, actor.position.y() - c->y);
        const WindowMotion motion = hooks_.pointer().windowMotion(actor, c->windowID, base, c->y, now);
        if (const auto* fling = std::get_if<window_motion::Fling>(&motion)) {
            hooks_.pointer().fling(actor, fling->velocity);
            return;
        }
        if (std::holds_alternative<window_motion::Shake>(motion)) hooks_.pointer().cling(actor);
        if (dist >= 200) {
            // A jump that large is a window moved away, not a pet carried along.
            fall(actor, {});
        } else if (dist > 0.5) {
            actor.position = {x, c->y};
            actor.surfaceID = c->id;
        } else if (actor.surfaceID != c->id) {
            // A cut may renumber the pieces of the window under a pet that did not move.
            actor.surfaceID = c->id;
        } else {
            changed = false;
        }
        return;
    }
    fall(actor, {});
}

std::optional<Surface> StageController::surface(PetActor& actor) {
    if (const Surface* found = surfaceOf(actor)) return *found;
    return std::nullopt;
}

const Surface* StageController::surfaceOf(PetActor& actor) {
    if (!actor.surfaceID) return nullptr;
    if (const Surface* found = surfaceByID(*actor.surfaceID)) return found;
    if (!actor.surfaceID->starts_with("floor-")) return nullptr;
    const Surface* best = nullptr;
    for (const Surface& s : surfaces_) {
        if (s.kind != Surface::Kind::floor || s.display != actor.display) continue;
        if (!best || s.distance(actor.position.x()) < best->distance(actor.position.x())) best = &s;
    }
    if (best) actor.surfaceID = best->id;
    return best;
}

std::optional<Surface> StageController::floor(DisplayID display) const {
    const auto found = surfacesByID_.find("floor-" + std::to_string(display));
    if (found == surfacesByID_.end()) return std::nullopt;
    return found->second;
}

std::optional<Surface> StageController::floorAt(DisplayID display, double x) const {
    for (const Surface& piece : surfaces_)
        if (piece.kind == Surface::Kind::floor && piece.display == display && piece.contains(x)) return piece;
    return floor(display);
}

void StageController::settleFromSprite(PetActor& actor) {
    const DisplayInfo* d = displayWithID(actor.display);
    if (!d) return;
    auto& sprite = *actor.sprite;
    sprite.removeAllActions();
    sprite.setRotation(0);
    sprite.setScale(1);
    const double x = minX(d->frame) + sprite.position().x();
    if (auto on = surface(actor)) {
        actor.position = {on->clamp(x, 0.4 * pointSize()), on->y};
    } else {
        actor.position = {x, minY(d->frame) + sprite.position().y()};
        drop(actor);
    }
    attach(actor);
}

} // namespace kobble::stage
