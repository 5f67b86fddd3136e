/*
 * Turns displays and a front-to-back window list into the horizontal spans pets stand on, and
 * answers a few questions about the same list. compute adds the floors first, less what Kobble's
 * own windows cover, then walks the windows once while collecting those that hide others, so a
 * window's top is cut only by windows before it. Floors and ledges share one span subtraction.
 * Nothing is stored between calls, so results depend on the arguments alone.
 */
#include "stage/geometry/SurfaceComputer.hpp"

#include "stage/geometry/Rect.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kobble::stage {

namespace {

struct Span {
    double from;
    double to;
};

Surface floorSurface(const DisplayInfo& display, std::string id, double y, double from, double to,
                   bool ground) {
    Surface s;
    s.id = std::move(id);
    s.kind = Surface::Kind::floor;
    s.y = y;
    s.minX = from;
    s.maxX = to;
    s.display = display.id;
    s.isGround = ground;
    return s;
}

// Cuts `cutter`'s horizontal extent out of every span.
void cut(std::vector<Span>& spans, const QRectF& cutter) {
    std::vector<Span> kept;
    // The spans never overlap, so one cutter can split at most one of them and the list grows by
    // one at most.
    kept.reserve(spans.size() + 1);
    for (const Span& span : spans) {
        if (maxX(cutter) <= span.from || minX(cutter) >= span.to) {
            kept.push_back(span);
            continue;
        }
        // Cutting 40 to 70 out of 0 to 100 leaves 0 to 40 and 70 to 100. A cutter over the whole
        // span passes neither test and leaves nothing.
        if (minX(cutter) > span.from) kept.push_back({span.from, minX(cutter)});
        if (maxX(cutter) < span.to) kept.push_back({maxX(cutter), span.to});
    }
    spans = std::move(kept);
}

// The strip beside a window can be climbed when it lies wholly within the display's width and no
// window in front overlaps it. Edges that only touch do not count as an overlap.
bool climbable(const QRectF& zone, const DisplayInfo& display, const std::vector<const WindowInfo*>& front) {
    if (minX(zone) < minX(display.frame) || maxX(zone) > maxX(display.frame)) return false;
    return std::ranges::none_of(front, [&](const WindowInfo* w) { return zone.intersects(w->frame); });
}

// A floor with the stretches that Kobble's own windows on its display stand over taken out: the
// widest piece left keeps the floor's id, which the stage looks floors up by; the others get a
// number after it. A floor covered from end to end stays whole, so its pets still have one.
void addUncovered(Surface floor, const QRectF& display, const std::vector<WindowInfo>& windows, double petHeight,
                  std::vector<Surface>& result) {
    std::vector<Span> spans{{floor.minX, floor.maxX}};
    for (const WindowInfo& window : windows) {
        const QRectF& rect = window.frame;
        // Only a window reaching into the band a pet would fill matters: with the floor at 0 and a
        // pet height of 80, a window starting at 80 cuts and one starting at 81 does not.
        if (window.own && rect.intersects(display) && minY(rect) <= floor.y + petHeight && maxY(rect) >= floor.y)
            cut(spans, rect);
    }
    // Short pieces go before the widest is chosen, so a floor left with nothing but slivers is
    // also treated as covered and stays whole.
    std::erase_if(spans, [](const Span& span) { return span.to - span.from < SurfaceComputer::minimumSegment; });
    if (spans.empty()) {
        result.push_back(std::move(floor));
        return;
    }
    // On a tie the leftmost piece wins. Pieces 100, 300 and 200 wide of "floor-5" become
    // "floor-5-1", "floor-5" and "floor-5-2".
    const auto widest = std::ranges::max_element(spans, {}, [](const Span& span) { return span.to - span.from; });
    int numbered = 0;
    for (auto it = spans.begin(); it != spans.end(); ++it) {
        Surface piece = floor;
        piece.minX = it->from;
        piece.maxX = it->to;
        if (it != widest) piece.id += "-" + std::to_string(++numbered);
        result.push_back(std::move(piece));
    }
}

// The ledges of one window's top, cut by the windows in front of it.
void addLedges(const WindowInfo& window, bool isFront, const std::vector<const WindowInfo*>& front,
               const std::vector<DisplayInfo>& displays, double petHeight, std::vector<Surface>& result) {
    const double reach = 0.6 * petHeight;
    const QRectF& rect = window.frame;
    const double top = maxY(rect);
    // The point tested is 1 below the top edge because holds leaves out a display's upper edge; a
    // window flush with it would otherwise match the display above, or none.
    const auto display =
        std::ranges::find_if(displays, [&](const DisplayInfo& d) { return holds(d.frame, {midX(rect), top - 1}); });
    if (display == displays.end()) return;
    // A pet standing on the ledge has to fit under the ceiling, and a top within 20 of the floor
    // gives no ledge.
    if (display->ceiling() < top + petHeight) return;
    if (top <= display->floorY() + 20) return;

    std::vector<Span> spans{{std::max(minX(rect), minX(display->frame)), std::min(maxX(rect), maxX(display->frame))}};
    for (const WindowInfo* above : front) {
        // With a pet height of 100 the reach is 60, so over a top at 500 a window starting at 560
        // cuts the ledge and one starting at 561 leaves it whole.
        if (minY(above->frame) <= top + reach && maxY(above->frame) >= top - 1) cut(spans, above->frame);
    }

    const double y0 = std::max(minY(rect), display->floorY());
    // The height stays at 1 or more because an empty rectangle intersects nothing, which would
    // make the strip pass as unobstructed.
    const double h = std::max(top - y0, 1.0);
    const bool left = climbable(QRectF(minX(rect) - reach, y0, reach, h), *display, front);
    const bool right = climbable(QRectF(maxX(rect), y0, reach, h), *display, front);

    for (std::size_t piece = 0; piece < spans.size(); ++piece) {
        // The number in the id is the piece's place before narrow ones are skipped, so a window
        // can have piece 1 without piece 0.
        if (spans[piece].to - spans[piece].from < SurfaceComputer::minimumSegment) continue;
        Surface s;
        s.id = "win-" + std::to_string(window.id) + "-" + std::to_string(piece);
        s.kind = Surface::Kind::windowTop;
        s.y = top;
        s.minX = spans[piece].from;
        s.maxX = spans[piece].to;
        s.display = display->id;
        s.windowID = window.id;
        s.windowMinX = minX(rect);
        s.isFront = isFront;
        s.windowMaxX = maxX(rect);
        s.windowMinY = minY(rect);
        s.climbableLeft = left;
        s.climbableRight = right;
        result.push_back(std::move(s));
    }
}

} // namespace

std::vector<Surface> SurfaceComputer::floors(const DisplayInfo& display) {
    const QRectF& frame = display.frame;
    const QRectF& visible = display.visibleFrame;
    const std::string main = display.mainFloorID();
    if (!display.dock) {
        // A side band counts only when it is wider than 10 and the dock is not hidden; otherwise
        // the floor runs to the frame's edge, less 8.
        const bool leftBand = minX(visible) > minX(frame) + 10 && !display.dockHidden;
        const bool rightBand = maxX(visible) < maxX(frame) - 10 && !display.dockHidden;
        const double left = leftBand ? minX(visible) : minX(frame);
        const double right = rightBand ? maxX(visible) : maxX(frame);
        return {floorSurface(display, main, display.floorY(), left + 8, right - 8, true)};
    }
    const QRectF& dock = *display.dock;
    const double gap = dockGap(dock);
    // The main floor lies on top of the dock and is not ground. The side pieces lie at the
    // display's bottom and exist only when wide enough.
    std::vector<Surface> pieces{floorSurface(display, main, maxY(dock), minX(dock) + 4, maxX(dock) - 4, false)};
    const Span sides[] = {{minX(frame) + 8, minX(dock) - gap}, {maxX(dock) + gap, maxX(frame) - 8}};
    const char* suffix[] = {"-l", "-r"};
    for (int i = 0; i < 2; ++i) {
        if (sides[i].to - sides[i].from >= minimumSegment) {
            pieces.push_back(
                floorSurface(display, main + suffix[i], minY(frame), sides[i].from, sides[i].to, true));
        }
    }
    return pieces;
}

std::vector<Surface> SurfaceComputer::compute(const std::vector<WindowInfo>& windows,
                                              const std::vector<DisplayInfo>& displays, double petHeight) {
    std::vector<Surface> result;
    for (const DisplayInfo& display : displays) {
        for (Surface& floor : floors(display)) addUncovered(std::move(floor), display.frame, windows, petHeight, result);
    }
    // Every window in front hides what it covers, whether or not it carries pets itself: a small
    // dialog, a window kept above the others, one of Kobble's own.
    std::vector<const WindowInfo*> front;
    bool frontmost = true;
    for (const WindowInfo& window : windows) {
        const bool ledge = window.isNormal();
        // The exchange runs only for a normal window, so other windows at the head of the list do
        // not use up the frontmost mark.
        const bool first = ledge && std::exchange(frontmost, false);
        if (ledge) addLedges(window, first, front, displays, petHeight, result);
        // Added after its own ledges are made, or the window would cut its own top. The pointers
        // refer into the caller's list, which outlives this call.
        if (window.hidesBehind()) front.push_back(&window);
    }
    return result;
}

std::optional<QRectF> SurfaceComputer::frontWindow(const std::vector<WindowInfo>& windows) {
    const auto front = std::ranges::find_if(windows, &WindowInfo::isNormal);
    if (front == windows.end()) return std::nullopt;
    return front->frame;
}

std::set<DisplayID> SurfaceComputer::fullScreenDisplays(const std::vector<WindowInfo>& windows,
                                                        const std::vector<DisplayInfo>& displays) {
    std::set<DisplayID> covered;
    for (const WindowInfo& window : windows) {
        if (!window.isNormal()) continue;
        const QRectF& w = window.frame;
        for (const DisplayInfo& d : displays) {
            const QRectF& f = d.frame;
            // The top may fall short by the larger of 40 and safeTop, plus 3. On a display from 0
            // to 1000 with no safeTop, tops from 957 to 1003 fit.
            const bool fits = std::abs(minX(w) - minX(f)) <= 3 && std::abs(w.width() - f.width()) <= 3 &&
                              std::abs(minY(w) - minY(f)) <= 3 &&
                              maxY(w) >= maxY(f) - std::max(40.0, d.safeTop) - 3 && maxY(w) <= maxY(f) + 3;
            // A window the window manager made full screen counts on the display under its middle.
            const bool flagged = window.fullScreen && holds(f, w.center());
            if (fits || flagged) covered.insert(d.id);
        }
    }
    return covered;
}

bool SurfaceComputer::isForbidden(QPointF point, const std::optional<QRectF>& frontWindow) {
    if (!frontWindow) return false;
    const QRectF& w = *frontWindow;
    // A fifth is left free on each side: in a window from 0 to 1000 across, x from 200 up to but
    // not including 800 is forbidden.
    const QRectF inner(minX(w) + 0.2 * w.width(), minY(w) + 0.2 * w.height(), 0.6 * w.width(),
                       0.6 * w.height());
    return holds(inner, point);
}

} // namespace kobble::stage
