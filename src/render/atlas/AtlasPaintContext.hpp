#pragma once

#include <QBrush>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <memory>
#include <variant>
#include <vector>

class QPainter;

namespace kobble::render::atlas {

// How a line is drawn. Dash lengths are in points, as the map's layers give them (Qt counts them
// in line widths; the conversion happens only when the line is drawn).
struct AtlasStrokeStyle {
    double width = 1;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
    double miterLimit = 10;
    std::vector<double> dash;
    double dashPhase = 0;
    bool operator==(const AtlasStrokeStyle&) const = default;
};

// A text in its font and colour.
struct AtlasText {
    QString text;
    QFont font;
    QColor colour;
    bool operator==(const AtlasText&) const = default;
};

struct AtlasTerrainCommand {
    struct Fill {
        QPainterPath path;
        QBrush shading;
        bool operator==(const Fill&) const = default;
    };
    struct Stroke {
        QPainterPath path;
        QBrush shading;
        AtlasStrokeStyle style;
        bool operator==(const Stroke&) const = default;
    };
    // Centred on `point`, always upright.
    struct Text {
        AtlasText text;
        QPointF point;
        bool operator==(const Text&) const = default;
    };
    using Mark = std::variant<Fill, Stroke, Text>;
    using Clips = std::shared_ptr<const std::vector<QPainterPath>>;

    Mark mark;
    // Shared between the commands recorded under the same clips, so a replay sets each clip once.
    Clips clips;

    bool operator==(const AtlasTerrainCommand& other) const;
};

using AtlasTerrainCommands = std::vector<AtlasTerrainCommand>;

// Every copy of a recording context appends to the same list, in drawing order.
struct AtlasTerrainRecorder {
    AtlasTerrainCommands commands;
};

// The drawing surface every map layer draws through: a live QPainter, or a recorder whose
// commands replay to the same picture. A live context draws each mark exactly as a replay would,
// so the two cannot drift apart. A clip or a frame set on a copy ends with that copy; the
// painter's own state is never changed.
class AtlasPaintContext {
public:
    // Draws nothing; its clips are still collected.
    AtlasPaintContext() = default;
    static AtlasPaintContext live(QPainter& painter);
    static AtlasPaintContext recording(std::shared_ptr<AtlasTerrainRecorder> recorder);

    void fill(const QPainterPath& path, const QBrush& shading) const;
    void stroke(const QPainterPath& path, const QBrush& shading, const AtlasStrokeStyle& style) const;
    void draw(const AtlasText& text, QPointF at) const;
    void clip(const QPainterPath& path);
    void translate(double x, double y);
    void rotate(double radians);

    const QTransform& transform() const { return transform_; }
    const std::vector<QPainterPath>& clips() const;

private:
    void put(AtlasTerrainCommand::Mark mark) const;

    QPainter* live_ = nullptr;
    std::shared_ptr<AtlasTerrainRecorder> recorder_;
    QTransform transform_;
    AtlasTerrainCommand::Clips clips_;
};

// Draws `commands` in order; each under its own clips only, none reaching the next.
void replay(const AtlasTerrainCommands& commands, QPainter& painter);

} // namespace kobble::render::atlas
