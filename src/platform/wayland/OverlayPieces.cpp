#include "platform/wayland/OverlayPieces.hpp"

#include <algorithm>
#include <cstdint>

namespace kobble::platform {

namespace {

std::int64_t areaOf(const QRect& r) { return std::int64_t(r.width()) * std::int64_t(r.height()); }

// A rectangle placed this frame, and the piece it was, if any.
struct Placed {
    QRect rect;
    std::optional<std::size_t> piece;
};

} // namespace

std::vector<QRect> placePieces(const std::vector<QRect>& now, const std::vector<QRect>& boxes, const QRect& bounds,
                               const PieceLayout& layout) {
    std::vector<Placed> placed;
    std::vector<bool> shown(boxes.size(), false);
    // A piece stays where it is while it holds its boxes whole and is not much larger than they
    // need; the held one stays whatever it holds.
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i].isEmpty()) continue;
        QRect inside;
        bool cut = false;
        for (const QRect& box : boxes) {
            if (now[i].contains(box)) inside |= box;
            else if (now[i].intersects(box)) cut = true;
        }
        const bool held = layout.held == i;
        const bool fits = !inside.isEmpty() && !cut &&
                          areaOf(now[i]) <= layout.slack * areaOf(inside);
        if (!held && !fits) continue;
        placed.push_back({now[i], i});
        for (std::size_t b = 0; b < boxes.size(); ++b) shown[b] = shown[b] || now[i].contains(boxes[b]);
    }
    // Every other box gets a piece of its own, which takes in whatever it overlaps, the kept pieces
    // among them: what they held stays shown, by the piece that was there, the held one first.
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        if (shown[b] || std::ranges::any_of(placed, [&](const Placed& p) { return p.rect.contains(boxes[b]); }))
            continue;
        Placed next{boxes[b] & bounds, std::nullopt};
        if (next.rect.isEmpty()) continue;
        for (auto other = placed.begin(); other != placed.end();) {
            if (!other->rect.intersects(next.rect)) {
                ++other;
                continue;
            }
            next.rect |= other->rect;
            if (!next.piece || (other->piece && other->piece == layout.held)) next.piece = other->piece;
            placed.erase(other);
            other = placed.begin();
        }
        placed.push_back(next);
    }
    std::vector<QRect> next(now.size());
    std::vector<bool> taken(now.size(), false);
    for (const Placed& p : placed) {
        if (!p.piece) continue;
        next[*p.piece] = p.rect;
        taken[*p.piece] = true;
    }
    // A new rectangle goes to the free piece that showed most of it, a walking pet's own piece
    // following it, else to a new one.
    for (const Placed& p : placed) {
        if (p.piece) continue;
        std::optional<std::size_t> best;
        std::int64_t most = -1;
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (taken[i]) continue;
            const std::int64_t shared = areaOf(now[i] & p.rect);
            if (shared > most) best = i, most = shared;
        }
        if (best) {
            next[*best] = p.rect;
            taken[*best] = true;
        } else {
            next.push_back(p.rect);
        }
    }
    return next;
}

} // namespace kobble::platform
