/*
 * Works out one camera per video frame from the boxes around the visible pets. For each frame,
 * focusBox() finds what must be seen and framing() puts a view around it; cameras() then smooths
 * the centre and the width as separate series over the whole video. Smoothing can let a pet slip
 * past an edge, so contain() runs last, on each frame that has a box. Projection later maps stage
 * points, y up, to pixels, y down.
 */
#include "share/moment/MomentPath.hpp"

#include "share/moment/MomentTween.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace kobble::share::MomentPath {

namespace {

// Must agree with the rate the renderer draws at: camera n is computed for n / 30 s and used for
// frame n.
constexpr double fps = 30;
// Frames on either side whose widest view a frame keeps, so the camera widens before a spread.
constexpr int widthReach = 18;

double right(const audio::ReelRect& r) {
    return r.x + r.width;
}
// With y up, the top edge is the larger y.
double top(const audio::ReelRect& r) {
    return r.y + r.height;
}

audio::ReelRect united(const audio::ReelRect& a, const audio::ReelRect& b) {
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(right(a), right(b)) - x, std::max(top(a), top(b)) - y};
}

bool inCast(const audio::MomentReel& reel, const core::Uuid& id) {
    return std::ranges::find(reel.cast(), id) != reel.cast().end();
}

// The view that puts the box's bottom at the floor share and leaves room around it.
Camera framing(const audio::ReelRect& box, double aspect, double floorShare) {
    // A lone pet's box is 1.15 point sizes tall, so u is its point size again, but at least 24.
    const double u = std::max(box.height / 1.15, 24.0);
    // The widest of three needs wins: 5.5 u, the box with 1.5 u on either side, and the width
    // whose height above the floor line holds the box plus 1.2 u. For a pet of size 100 the first
    // two give 550 and 410. The floor share must stay below 1.
    const double width =
        std::max({5.5 * u, box.width + 3 * u, (box.height + 1.2 * u) / (1 - floorShare) * aspect});
    // The lower edge falls floorShare of the view's height below the box: at height 400 and share
    // 0.25 the centre is 100 above the box's bottom and the edge 100 below it.
    return {{box.x + box.width / 2, box.y + (width / aspect) * (0.5 - floorShare)}, width};
}

std::vector<double> widest(const std::vector<double>& widths) {
    const int count = static_cast<int>(widths.size());
    std::vector<double> out(widths.size());
    for (int i = 0; i < count; ++i) {
        // The window is cut short at both ends of the video but always holds frame i itself, so
        // max_element never gets an empty range.
        const auto first = widths.begin() + std::max(i - widthReach, 0);
        const auto last = widths.begin() + std::min(i + widthReach + 1, count);
        out[static_cast<std::size_t>(i)] = *std::max_element(first, last);
    }
    return out;
}

} // namespace

Projection::Projection(const Camera& camera, QSize frame)
    : scale(frame.width() / camera.width), height(frame.height()) {
    left = camera.center.x - camera.width / 2;
    bottom = camera.center.y - (height / scale) / 2;
}

std::optional<audio::ReelRect> focusBox(const audio::MomentReel& reel, double time) {
    const MomentTween::Scene scene = MomentTween::sceneAt(reel, time);
    // A lazy view into `scene`, walked twice below. Its threshold is higher than the 0.02 at which
    // pets are painted, so a nearly faded pet no longer pulls the camera.
    auto visible =
        scene.pets | std::views::filter([](const audio::ReplayPet& pet) { return pet.alpha > 0.1; });
    const bool castShows =
        std::ranges::any_of(visible, [&](const audio::ReplayPet& pet) { return inCast(reel, pet.id); });
    std::optional<audio::ReelRect> box;
    for (const audio::ReplayPet& pet : visible) {
        if (castShows && !inCast(reel, pet.id)) continue;
        // The position is the middle of the feet: size 100 at (200, 50) gives x 145 to 255 and y
        // 50 to 165.
        const audio::ReelRect own{pet.position.x - 0.55 * pet.pointSize, pet.position.y, 1.1 * pet.pointSize,
                                  1.15 * pet.pointSize};
        box = box ? united(*box, own) : own;
    }
    return box;
}

std::vector<Camera> cameras(const audio::MomentReel& reel, const MomentLayout& layout, int count) {
    const double aspect = layout.aspect();
    std::vector<std::optional<audio::ReelRect>> boxes;
    std::vector<Camera> raw;
    boxes.reserve(static_cast<std::size_t>(count));
    raw.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        boxes.push_back(focusBox(reel, i / fps));
        if (boxes.back()) {
            raw.push_back(framing(*boxes.back(), aspect, layout.floorShare));
        } else {
            // A gap without pets holds the last view. Before the first box this is only a
            // placeholder, overwritten below.
            raw.push_back(raw.empty() ? Camera{} : raw.back());
        }
    }
    // Until the pets first show, the camera already waits where they will be.
    const auto firstBox = std::ranges::find_if(boxes, [](const auto& box) { return box.has_value(); });
    if (firstBox == boxes.end()) return raw;
    const auto first = static_cast<std::size_t>(firstBox - boxes.begin());
    // If frame 12 has the first box, frames 0 to 11 take its camera. Left in, the placeholders
    // would make the smoothing glide in from the default view.
    std::fill(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(first), raw[first]);

    const auto series = [&](auto member) {
        std::vector<double> values;
        values.reserve(raw.size());
        for (const Camera& camera : raw)
            values.push_back(member(camera));
        return values;
    };
    const std::vector<double> xs = smooth(series([](const Camera& c) { return c.center.x; }), 0.35, fps);
    const std::vector<double> ys = smooth(series([](const Camera& c) { return c.center.y; }), 0.5, fps);
    // The sliding maximum has to come before the smoothing: it turns a short peak into a plateau,
    // which the smoothing then flattens less.
    const std::vector<double> widths =
        smooth(widest(series([](const Camera& c) { return c.width; })), 0.6, fps);
    std::vector<Camera> path;
    path.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const Camera smoothed{{xs[i], ys[i]}, widths[i]};
        path.push_back(boxes[i] ? contain(*boxes[i], smoothed, aspect) : smoothed);
    }
    return path;
}

std::vector<double> smooth(std::vector<double> values, double seconds, double fps) {
    if (values.size() < 2) return values;
    // The share of the remaining gap closed per frame: 0.35 s at 30 fps gives 1 - exp(-1 / 10.5),
    // about 0.09.
    const double k = 1 - std::exp(-1 / (seconds * fps));
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
        values[i + 1] = values[i] + (values[i + 1] - values[i]) * k;
    // Running back from the second-last value cancels the delay of the forward pass. With k = 0.5,
    // the values 0, 0, 8 become 0, 0, 4 and then 1, 2, 4, so the rise begins before the jump. The
    // early return for short input keeps size() - 1 from wrapping.
    for (std::size_t i = values.size() - 1; i-- > 0;)
        values[i] = values[i + 1] + (values[i] - values[i + 1]) * k;
    return values;
}

Camera contain(const audio::ReelRect& box, Camera camera, double aspect) {
    const double margin = std::max(0.15 * box.height, 12.0);
    const audio::ReelRect target{box.x - margin, box.y - margin, box.width + 2 * margin,
                                 box.height + 2 * margin};
    for (int pass = 0; pass < 2; ++pass) {
        const double halfWidth = camera.width / 2;
        const double halfHeight = camera.width / aspect / 2;
        const bool holds =
            target.x >= camera.center.x - halfWidth && right(target) <= camera.center.x + halfWidth &&
            target.y >= camera.center.y - halfHeight && top(target) <= camera.center.y + halfHeight;
        if (holds) break;
        // Only ever widens. Once both sides of the target fit, shifting to one edge cannot push
        // the opposite edge out, so the second pass has at most rounding left to correct.
        camera.width = std::max({camera.width, target.width, target.height * aspect});
        const double hw = camera.width / 2;
        if (target.x < camera.center.x - hw) camera.center.x = target.x + hw;
        if (right(target) > camera.center.x + hw) camera.center.x = right(target) - hw;
        const double hh = camera.width / aspect / 2;
        if (target.y < camera.center.y - hh) camera.center.y = target.y + hh;
        if (top(target) > camera.center.y + hh) camera.center.y = top(target) - hh;
    }
    return camera;
}

} // namespace kobble::share::MomentPath
