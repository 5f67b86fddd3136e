#include "stage/island/StageIsland.hpp"

#include "stage/hooks/StageMotion.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

double top(const QRectF& r) { return r.y() + r.height(); }

} // namespace

std::optional<QRectF> StageIsland::notchOf(const DisplayInfo& display) const {
    if (display.notch) return display.notch;
    const auto& displays = stage_.displays();
    if (displays.empty() || displays.front().id != display.id) return std::nullopt;
    // As tall as the top panel, but never too thin for the compact wings.
    const double height = std::max(lowestStrip, top(display.frame) - top(display.visibleFrame));
    return QRectF(display.frame.center().x() - stripWidth / 2, top(display.frame) - height, stripWidth, height);
}

bool StageIsland::hasNotch() const {
    return stage_.settings().useNotch &&
           std::ranges::any_of(stage_.displays(), [&](const DisplayInfo& d) { return notchOf(d).has_value(); });
}

std::optional<DisplayInfo> StageIsland::islandDisplay() const {
    if (!stage_.settings().useNotch) return std::nullopt;
    const auto& displays = stage_.displays();
    const auto notched = [&](auto&& also) {
        const auto found =
            std::ranges::find_if(displays, [&](const DisplayInfo& d) { return notchOf(d) && also(d); });
        return found == displays.end() ? std::nullopt : std::optional(*found);
    };
    // With a front window, only the notched display holding its centre carries the island.
    if (const auto& front = stage_.frontWindow())
        return notched([&](const DisplayInfo& d) { return d.frame.contains(front->center()); });
    return notched([](const DisplayInfo&) { return true; });
}

scene::NotchIslandPresentation StageIsland::islandWanted() const {
    using P = scene::NotchIslandPresentation;
    if (alert_) return P::expanded;
    if (!base_) return P::hidden;
    if (!introUntil_) return P::compact;
    return *introUntil_ > clock_.now() ? P::expanded : P::compact;
}

bool StageIsland::showing() const {
    return std::ranges::any_of(windows_, [](const auto& entry) { return entry.second.state->open(); });
}

void StageIsland::setIsland(const std::optional<scene::NotchIslandModel>& model) {
    if (model == base_) return;
    if (!base_ && model) introUntil_ = clock_.now().adding(introSeconds);
    base_ = model;
    refreshIsland();
}

bool StageIsland::notchAlert(const scene::NotchIslandModel& model, double seconds) {
    if (!islandDisplay() || blocked()) return false;
    alert_ = Alert{model, clock_.now().adding(std::max(seconds, shortestAlert))};
    refreshIsland();
    for (auto& [id, window] : windows_)
        window.state->setPulse(window.state->pulse() + 1);
    if (!windows_.empty() && screenReader)
        screenReader->announce(model.detail ? model.title + ". " + *model.detail : model.title, announcePriority);
    hooks_.motion().scheduleWorld(true);
    return true;
}

QRectF StageIsland::windowFrame(const QRectF& notch) {
    const double width = std::max(560.0, notch.width() + 380);
    const double height = notch.height() + 120;
    return {notch.center().x() - width / 2, top(notch) - height, width, height};
}

void StageIsland::place(Window& window, const DisplayInfo& display) {
    QRectF frame = windowFrame(window.notch);
    // Its top edge at the top of the display.
    frame.moveTop(top(display.frame) - frame.height());
    window.item->setSize(frame.size());
    window.item->setOrigin(frame.topLeft() - display.frame.topLeft());
}

void StageIsland::open(const DisplayInfo& display) {
    const QRectF notch = *notchOf(display);
    Window window{std::make_shared<scene::NotchIslandState>(), nullptr, notch, display.id};
    window.state->setNotchSize(notch.size());
    window.state->setReduceMotion(stage_.reduceMotion);
    const OverlayView view = views_.island(window.state);
    // Click-through: the island never takes the mouse.
    window.item = std::make_shared<OverlayItem>(view.node, false, std::nullopt, std::nullopt, display.id);
    place(window, display);
    if (const auto scene = stage_.scene(display.id)) scene->overlay().addChild(window.item->hosting);
    windows_.emplace(display.id, std::move(window));
}

void StageIsland::present(Window& window, scene::NotchIslandPresentation presentation) {
    if (window.state->presentation() != presentation) window.state->setPresentation(presentation);
}

void StageIsland::hideAndClose(DisplayID display, std::function<bool(StageIsland&)> stillUnwanted) {
    Window& window = windows_.at(display);
    present(window, scene::NotchIslandPresentation::hidden);
    clock_.after(closeAfter, [weak = std::weak_ptr<StageIsland*>(self_), display, state = window.state,
                              stillUnwanted = std::move(stillUnwanted)] {
        const auto self = weak.lock();
        if (!self) return;
        StageIsland& island = **self;
        const auto found = island.windows_.find(display);
        if (found == island.windows_.end() || found->second.state != state || !stillUnwanted(island)) return;
        found->second.item->hosting->removeFromParent();
        island.windows_.erase(found);
    });
}

void StageIsland::refreshIsland() {
    const auto content = alert_ ? std::optional(alert_->model) : base_;
    const auto display = islandDisplay();
    std::vector<DisplayID> elsewhere;
    for (const auto& [id, window] : windows_) {
        if (!display || id != display->id) elsewhere.push_back(id);
    }
    for (const DisplayID id : elsewhere) {
        hideAndClose(id, [id](StageIsland& island) {
            const auto now = island.islandDisplay();
            return !now || now->id != id;
        });
    }
    if (!display) return;

    const QRectF notch = *notchOf(*display);
    const auto found = windows_.find(display->id);
    if (found == windows_.end()) {
        open(*display);
    } else if (found->second.notch != notch) {
        found->second.notch = notch;
        found->second.state->setNotchSize(notch.size());
        place(found->second, *display);
    }
    Window& window = windows_.at(display->id);
    window.state->setReduceMotion(stage_.reduceMotion);
    window.state->setStripIsBlack(stage_.coveredDisplays().contains(display->id));

    if (content && !blocked()) {
        const QSizeF body = views_.bodySize(*content);
        if (body != window.state->bodySize()) window.state->setBodySize(body);
        if (window.state->model() != content) window.state->setModel(content);
        const bool pointerAway = clock_.now().since(pointerNear_) > pointerRest;
        present(window, pointerAway ? islandWanted() : scene::NotchIslandPresentation::hidden);
        return;
    }
    hideAndClose(display->id, [](StageIsland& island) {
        return (!island.alert_ && !island.base_) || island.blocked();
    });
}

void StageIsland::expire(core::Date now) {
    if (alert_ && alert_->until < now) {
        alert_.reset();
        refreshIsland();
    }
    if (introUntil_ && *introUntil_ < now) {
        introUntil_.reset();
        refreshIsland();
    }
}

void StageIsland::updateIsland(core::Date now) {
    expire(now);
    const QPointF pointer = stage_.pointer();
    for (auto& [id, window] : windows_) {
        if (!window.state->model()) continue;
        const auto basis = window.state->open() ? window.state->presentation() : islandWanted();
        const QSizeF size = window.state->size(basis);
        const QRectF hot = QRectF(window.notch.center().x() - size.width() / 2, top(window.notch) - size.height(),
                                  size.width(), size.height())
                               .adjusted(-hotMargin, -hotMargin, hotMargin, hotMargin);
        if (hot.contains(pointer)) {
            pointerNear_ = now;
            present(window, scene::NotchIslandPresentation::hidden);
        } else if (now.since(pointerNear_) > pointerRest && !blocked()) {
            present(window, islandWanted());
        }
    }
}

} // namespace kobble::stage
