/*
 * Keeps the stage's list of displays in step with the monitors the desktop reports, with one scene
 * per listed display, and answers questions about that list. checkScreensChanged is the poll: a
 * changed frame asks for a rebuild, which replaces the list, while a change in the panel band
 * alone goes to the lighter refreshDock. Frames and pet positions share one stage coordinate
 * system set by space_, so space_ has to be current before describe runs.
 */
#include "scene/effects/Effects.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/geometry/PanelBand.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageDrops.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"

#include <cmath>
#include <limits>

namespace kobble::stage {

namespace {

std::vector<Panel> inStageSpace(std::vector<Panel> panels, const DesktopSpace& space) {
    for (Panel& panel : panels)
        panel.frame = space.toStage(panel.frame);
    return panels;
}

// The margin is wide at the sides and thin above and below: for a frame from x 0 to 1920, a point
// at x -150 still counts, while one 3 below the bottom edge does not.
bool grownHolds(const QRectF& frame, QPointF p) {
    return p.x() >= minX(frame) - 200 && p.x() <= maxX(frame) + 200 && p.y() >= minY(frame) - 2 &&
           p.y() <= maxY(frame) + 2;
}

} // namespace

// Reads display.frame and display.visibleFrame, so both must be set first. A display in
// coveredDisplays_ counts as having its dock hidden even when a bar was found, and dock is empty
// whenever dockHidden is true.
void StageController::applyPanelBand(DisplayInfo& display, const std::vector<Panel>& panels) const {
    const PanelBand band = PanelBand::of(display.frame, display.visibleFrame, panels);
    display.dockHidden = band.autoHidden || coveredDisplays_.contains(display.id);
    display.dock = display.dockHidden ? std::nullopt : band.bar;
}

DisplayInfo StageController::describe(const Screen& screen, const std::vector<Panel>& panels) const {
    DisplayInfo display;
    display.id = screen.id;
    display.frame = space_.toStage(screen.frame);
    display.visibleFrame = space_.toStage(screen.visibleFrame);
    display.uuid = screen.uuid;
    applyPanelBand(display, panels);
    return display;
}

// The pointer goes into displays_ and dangles once a rebuild replaces the list, so use it at once
// and don't store it.
const DisplayInfo* StageController::displayWithID(DisplayID id) const {
    for (const DisplayInfo& d : displays_) {
        if (d.id == id) return &d;
    }
    return nullptr;
}

void StageController::rebuildDisplays() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    const auto screens = desktop_.displays.screens();
    // With no screens reported, the old displays and scenes stay as they were. The rest relies on
    // at least one screen, from screens.front() here to displays_.front() further down.
    if (screens.empty()) return;
    hooks_.menus().closeMenu(PetMenuRules::Dismissal::hidden);
    hooks_.drops().removeDropTargets();

    space_ = DesktopSpace(screens.front().frame);
    backingScale_ = screens.front().scale;
    const auto panels = inStageSpace(desktop_.displays.panels(), space_);
    std::vector<DisplayInfo> next;
    fastestRefresh_ = 0;
    for (const Screen& screen : screens) {
        next.push_back(describe(screen, panels));
        fastestRefresh_ = std::max(fastestRefresh_, screen.refreshRate);
        // The break comes after the push, so the first screen is still listed, and its refresh
        // rate is the only one counted.
        if (settings_.onlyMainDisplay) break;
    }

    for (auto it = scenes_.begin(); it != scenes_.end();) {
        const bool kept = std::ranges::any_of(next, [&](const DisplayInfo& d) { return d.id == it->first; });
        if (kept) {
            ++it;
            continue;
        }
        // Pets walking off may still be on the old scene; it goes a little later.
        retiring_.push_back(it->second);
        // The raw pointer is only compared, never followed. retiring_ keeps the scene alive until
        // this runs, so no newer scene can take the same address and be erased by mistake.
        later(3, [scene = it->second.get()](StageController& stage) {
            std::erase_if(stage.retiring_, [scene](const auto& s) { return s.get() == scene; });
        });
        it = scenes_.erase(it);
    }
    for (const DisplayInfo& d : next) {
        const QSizeF size = d.frame.size();
        if (auto found = scenes_.find(d.id); found != scenes_.end()) {
            found->second->setSize(size);
        } else {
            auto scene = scene::StageScene::make(size);
            scene->setHidden(isHidden());
            // A scene is shared and may outlast the controller. The weak token lets the frame
            // callback check that the controller still exists before it touches any member.
            std::weak_ptr<int> alive = alive_;
            scene->setOnFrame([this, alive](double) {
                if (alive.lock()) hooks_.motion().sceneFrame();
            });
            scenes_.emplace(d.id, std::move(scene));
        }
    }
    displays_ = std::move(next);
    report("displays: " + std::to_string(displays_.size()));
    if (started_) hooks_.moments().refreshIsland();
    if (hooks_.extras().studioRunning()) hooks_.extras().layoutStudio();

    const DisplayInfo& first = displays_.front();
    // A pet outside all the new frames, for example on a monitor that was unplugged, goes to the
    // middle of the first display and stands on the ground there.
    for (auto& [id, actor] : actors_) {
        const bool onSome = std::ranges::any_of(
            displays_, [&](const DisplayInfo& d) { return holds(d.frame, actor->position); });
        if (onSome) continue;
        const double x = midX(first.frame);
        actor->position = {x, first.groundY(x)};
        actor->surfaceID = first.floorID(x);
    }
    for (auto& [id, actor] : actors_)
        attach(*actor);
    pollSurfaces();
}

void StageController::checkScreensChanged(core::Date now) {
    if (now.since(lastScreenCheck_) <= 2) return;
    lastScreenCheck_ = now;
    std::vector<Screen>& screens = screensChecked_;
    desktop_.displays.readScreens(screens);
    if (screens.empty()) return;
    // Built afresh from the current first screen, because space_ still belongs to the last
    // rebuild. If the origin has shifted, the converted frames stop matching and a rebuild
    // follows.
    const DesktopSpace space(screens.front().frame);
    for (const DisplayInfo& d : displays_) {
        const auto screen = std::ranges::find(screens, d.id, &Screen::id);
        if (screen == screens.end() || space.toStage(screen->frame) != d.frame ||
            space.toStage(screen->visibleFrame) != d.visibleFrame) {
            scheduleRebuild();
            return;
        }
    }
    const auto panels = inStageSpace(desktop_.displays.panels(), space_);
    // Scratch space that starts as a copy of d. Only the band is worked out again, so the
    // comparison can differ only in dock and dockHidden.
    DisplayInfo& fresh = displayChecked_;
    for (const DisplayInfo& d : displays_) {
        fresh = d;
        applyPanelBand(fresh, panels);
        if (fresh != d) {
            refreshDock();
            return;
        }
    }
}

void StageController::refreshDock() {
    const auto screens = desktop_.displays.screens();
    const auto panels = inStageSpace(desktop_.displays.panels(), space_);
    for (DisplayInfo& d : displays_) {
        const auto screen = std::ranges::find(screens, d.id, &Screen::id);
        if (screen == screens.end()) continue;
        // The band comes from the monitor's current frames; the display's own frames change only
        // with a rebuild.
        const DisplayInfo now = describe(*screen, panels);
        d.dock = now.dock;
        d.dockHidden = now.dockHidden;
    }
    pollSurfaces();
}

// The first display in list order whose grown frame holds the point wins. Failing that, the one
// with the nearest centre is taken, so a finite point gets an empty result only when displays_ is
// empty.
std::optional<DisplayInfo> StageController::display(QPointF point) const {
    for (const DisplayInfo& d : displays_) {
        if (grownHolds(d.frame, point)) return d;
    }
    const DisplayInfo* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const DisplayInfo& d : displays_) {
        const QPointF c = d.frame.center();
        const double distance = std::hypot(c.x() - point.x(), c.y() - point.y());
        if (distance < best) {
            best = distance;
            nearest = &d;
        }
    }
    if (!nearest) return std::nullopt;
    return *nearest;
}

// A pet's own entry replaces the general setting completely, so an entry of everywhere frees that
// pet from a shared home. A home whose monitor is not listed also gives an empty result.
std::optional<DisplayInfo> StageController::homeDisplayInfo(const PetID& pet) const {
    std::optional<std::string> home = settings_.homeDisplay;
    if (auto own = settings_.petHomes.find(pet); own != settings_.petHomes.end()) home = own->second;
    if (!home || home->empty() || *home == everywhere) return std::nullopt;
    for (const DisplayInfo& d : displays_) {
        if (d.uuid == *home) return d;
    }
    return std::nullopt;
}

std::optional<std::string> StageController::displayUUID(const PetID& pet) const {
    const PetActor* found = actor(pet);
    if (!found) return std::nullopt;
    const DisplayInfo* d = displayWithID(found->display);
    if (!d) return std::nullopt;
    return d->uuid;
}

// Probes a point 40 beyond the chosen side and 50 up from the bottom. If another display is there,
// a pet coming in from that side would not be starting off stage.
bool StageController::entryIsBlocked(const DisplayInfo& display, bool fromLeft) const {
    const QPointF probe(fromLeft ? minX(display.frame) - 40 : maxX(display.frame) + 40,
                        minY(display.frame) + 50);
    return std::ranges::any_of(
        displays_, [&](const DisplayInfo& d) { return d.id != display.id && holds(d.frame, probe); });
}

void StageController::moveToLargestDisplay() {
    if (displays_.size() < 2) return;
    const DisplayInfo* largest = &displays_.front();
    for (const DisplayInfo& d : displays_) {
        if (d.frame.width() * d.frame.height() > largest->frame.width() * largest->frame.height())
            largest = &d;
    }
    std::vector<PetActor*> moving;
    for (auto& [id, actor] : actors_) {
        if (actor->display != largest->id && !actor->hidden && isSettled(actor->mode))
            moving.push_back(actor.get());
    }
    if (moving.empty()) return;
    const double s = pointSize();
    const auto now = desktop_.clock.now();
    const auto n = static_cast<double>(moving.size());
    for (std::size_t i = 0; i < moving.size(); ++i) {
        PetActor& actor = *moving[i];
        if (!reduceMotion) {
            // Uses the old position and display, so it has to run before either changes.
            if (auto old = scene(actor.display)) {
                scene::Effects::puff(localPoint(actor.position, actor.display), old->effects(), s, "#C9C3D3");
            }
        }
        // Spreads the pets inside the middle 60 percent of the width. One pet lands at 0.5, two
        // land at 0.4 and 0.6, and three at 0.35, 0.5 and 0.65.
        const double x = minX(largest->frame) +
                         largest->frame.width() * (0.2 + 0.6 * (static_cast<double>(i) + 1) / (n + 1));
        actor.position = {x, largest->groundY(x)};
        actor.surfaceID = largest->floorID(x);
        actor.mode = mode::Sitting{now.adding(2)};
        actor.setPose(core::Pose::sit, now);
        attach(actor);
        if (!reduceMotion) {
            if (auto fresh = scene(largest->id)) {
                scene::Effects::puff(localPoint(actor.position, largest->id), fresh->effects(), s, "#C9C3D3");
                actor.sprite->setScale(0.6);
                actor.sprite->run(scene::Action::scaleTo(1, 0.25));
            }
        }
    }
    sound(audio::SoundEffect::poof);
    hooks_.motion().scheduleWorld(true);
}

std::shared_ptr<scene::StageScene> StageController::scene(DisplayID display) const {
    const auto found = scenes_.find(display);
    return found == scenes_.end() ? nullptr : found->second;
}

// Moves the origin to the display's lower left corner: with a frame starting at x 1920, a point at
// x 2000 becomes 80. An unknown display gives the point back unchanged.
QPointF StageController::localPoint(QPointF point, DisplayID display) const {
    const DisplayInfo* d = displayWithID(display);
    if (!d) return point;
    return {point.x() - minX(d->frame), point.y() - minY(d->frame)};
}

} // namespace kobble::stage
