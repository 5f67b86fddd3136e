/*
 * Turns fills, strokes and texts into marks in canvas coordinates, and either draws them at once
 * or appends them to a shared list for a later replay. The context's transform is applied when a
 * mark or clip is handed in, so a stored command depends on no frame. Both routes end in the same
 * drawing function and clip handling, which is what keeps a replay equal to live drawing. A
 * context with neither painter nor recorder drops its marks early.
 */
#include "render/atlas/AtlasPaintContext.hpp"

#include <QPainter>
#include <QPen>

namespace kobble::render::atlas {
namespace {

const std::vector<QPainterPath>& noClips() {
    static const std::vector<QPainterPath> none;
    return none;
}

const std::vector<QPainterPath>& clipsOf(const AtlasTerrainCommand::Clips& clips) { return clips ? *clips : noClips(); }

// Lengths are divided by the width because Qt counts dashes in pen widths: at width 2, {6, 3}
// becomes {3, 1.5} and a phase of 4 becomes 2. A width of zero skips the division and stays solid.
QPen penOf(const QBrush& shading, const AtlasStrokeStyle& style) {
    QPen pen(shading, style.width, Qt::SolidLine, style.cap, style.join);
    pen.setMiterLimit(style.miterLimit);
    if (!style.dash.empty() && style.width > 0) {
        QList<qreal> pattern;
        for (const double length : style.dash) pattern.append(length / style.width);
        // Qt wants dash and gap in pairs, so {3} becomes {3, 3}.
        if (pattern.size() % 2 != 0) pattern.append(pattern);
        pen.setDashPattern(pattern);
        pen.setDashOffset(style.dashPhase / style.width);
    }
    return pen;
}

void drawMark(const AtlasTerrainCommand::Mark& mark, QPainter& painter) {
    if (const auto* fill = std::get_if<AtlasTerrainCommand::Fill>(&mark)) {
        QPainterPath path = fill->path;
        path.setFillRule(Qt::WindingFill);
        painter.fillPath(path, fill->shading);
    } else if (const auto* stroke = std::get_if<AtlasTerrainCommand::Stroke>(&mark)) {
        painter.strokePath(stroke->path, penOf(stroke->shading, stroke->style));
    } else if (const auto* text = std::get_if<AtlasTerrainCommand::Text>(&mark)) {
        // Half the side of a box around the point, large enough that the text can be centred in it
        // without being measured first.
        constexpr double reach = 4096;
        painter.setFont(text->text.font);
        painter.setPen(text->text.colour);
        painter.drawText(QRectF(text->point.x() - reach, text->point.y() - reach, 2 * reach, 2 * reach), Qt::AlignCenter,
                         text->text.text);
    }
}

// Keeps one set of clips on the painter at a time, changing it only when the commands' clips change.
class ClipState {
public:
    explicit ClipState(QPainter& painter) : painter_(painter) {}
    ~ClipState() {
        if (saved_) painter_.restore();
    }
    ClipState(const ClipState&) = delete;
    ClipState& operator=(const ClipState&) = delete;

    void use(const AtlasTerrainCommand::Clips& clips) {
        // A null list and an empty one count as equal here; the pointers go first, as a match
        // spares comparing paths.
        if (saved_ && (clips == current_ || clipsOf(clips) == clipsOf(current_))) return;
        // An intersected clip can only shrink, so the old clips must be undone before others are
        // set: for A, A, B the second A does nothing and B starts from the painter's own clip.
        if (saved_) painter_.restore();
        painter_.save();
        saved_ = true;
        current_ = clips;
        for (QPainterPath clip : clipsOf(clips)) {
            clip.setFillRule(Qt::WindingFill);
            painter_.setClipPath(clip, Qt::IntersectClip);
        }
    }

private:
    QPainter& painter_;
    AtlasTerrainCommand::Clips current_;
    bool saved_ = false;
};

} // namespace

bool AtlasTerrainCommand::operator==(const AtlasTerrainCommand& other) const {
    return mark == other.mark && clipsOf(clips) == clipsOf(other.clips);
}

AtlasPaintContext AtlasPaintContext::live(QPainter& painter) {
    AtlasPaintContext context;
    context.live_ = &painter;
    return context;
}

AtlasPaintContext AtlasPaintContext::recording(std::shared_ptr<AtlasTerrainRecorder> recorder) {
    AtlasPaintContext context;
    context.recorder_ = std::move(recorder);
    return context;
}

const std::vector<QPainterPath>& AtlasPaintContext::clips() const { return clipsOf(clips_); }

void AtlasPaintContext::put(AtlasTerrainCommand::Mark mark) const {
    if (live_ != nullptr) {
        // Most marks are drawn unclipped, sparing the painter a saved state each.
        if (clipsOf(clips_).empty()) {
            drawMark(mark, *live_);
            return;
        }
        ClipState state(*live_);
        state.use(clips_);
        drawMark(mark, *live_);
    } else if (recorder_) {
        recorder_->commands.push_back({std::move(mark), clips_});
    }
}

void AtlasPaintContext::fill(const QPainterPath& path, const QBrush& shading) const {
    if (live_ == nullptr && !recorder_) return;
    // Filled by the winding rule: set here, the path needs no copy of its own to be drawn.
    QPainterPath placed = transform_.map(path);
    placed.setFillRule(Qt::WindingFill);
    put(AtlasTerrainCommand::Fill{std::move(placed), shading});
}

// Width and dashes pass unscaled, which holds because the transform only collects moves and turns.
void AtlasPaintContext::stroke(const QPainterPath& path, const QBrush& shading, const AtlasStrokeStyle& style) const {
    if (live_ == nullptr && !recorder_) return;
    put(AtlasTerrainCommand::Stroke{transform_.map(path), shading, style});
}

void AtlasPaintContext::draw(const AtlasText& text, QPointF at) const {
    if (live_ == nullptr && !recorder_) return;
    put(AtlasTerrainCommand::Text{text, transform_.map(at)});
}

void AtlasPaintContext::clip(const QPainterPath& path) {
    // The list is copied, not extended, since recorded commands and copies of this context may
    // still hold the old one.
    auto clips = std::make_shared<std::vector<QPainterPath>>(clipsOf(clips_));
    clips->push_back(transform_.map(path));
    clips_ = std::move(clips);
}

// Moves along the axes as already turned: after a quarter turn, translate(10, 0) shifts by (0, 10)
// on the canvas.
void AtlasPaintContext::translate(double x, double y) { transform_.translate(x, y); }

void AtlasPaintContext::rotate(double radians) { transform_.rotateRadians(radians); }

void replay(const AtlasTerrainCommands& commands, QPainter& painter) {
    ClipState state(painter);
    for (const AtlasTerrainCommand& command : commands) {
        state.use(command.clips);
        drawMark(command.mark, painter);
    }
}

} // namespace kobble::render::atlas
