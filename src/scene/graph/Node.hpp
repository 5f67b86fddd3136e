#pragma once

#include "scene/graph/Action.hpp"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QImage;
class QPainter;

namespace kobble::scene {

// A node of the scene graph: a position in its parent's points (y upwards), scale, rotation
// (radians, counter-clockwise), alpha, a z position that orders drawing across the whole scene
// (added up along the parents), children, and the actions running on it. A plain Node only groups
// its children; the sprite, shape and label nodes draw something of their own.
//
// A node has at most one parent: adding it to another moves it. While its tree is walked (actions
// advancing, drawing), adding and removing children is held back and done, in order, when the walk
// ends, so no walk ever sees its tree change under it.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::shared_ptr<Node> make() { return std::make_shared<Node>(); }

    // Unique in the process, never reused: the dirty-region tracking keys nodes by it.
    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    QPointF position() const { return position_; }
    void setPosition(QPointF position);
    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }
    void setXScale(double scale);
    void setYScale(double scale);
    void setScale(double scale);
    double rotation() const { return rotation_; }
    void setRotation(double radians);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    double zPosition() const { return zPosition_; }
    void setZPosition(double z);
    bool hidden() const { return hidden_; }
    void setHidden(bool hidden);
    // The outline (this node's points) that its children's drawing is cut to; empty: no cut. The
    // node's own drawing is not cut.
    const QPainterPath& clip() const { return clip_; }
    void setClip(QPainterPath clip) { clip_ = std::move(clip); }
    // How fast this node's actions and those of its children run (1: real time, 0: stopped).
    double speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }
    // A paused node's actions, and those of its children, stand still, whatever their speed, and
    // go on from where they stopped once it is resumed.
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    // Adds `child` last, taking it from its old parent. Refuses this node and its ancestors.
    bool addChild(std::shared_ptr<Node> child);
    // Takes now the room for `count` children, ahead of the frame that adds them.
    void keepRoomForChildren(std::size_t count) { children_.reserve(count); }
    void removeFromParent();
    void removeAllChildren();
    // The first direct child of that name.
    std::shared_ptr<Node> childNamed(std::string_view name) const;
    // The topmost ancestor (this node when it has no parent).
    Node& root();

    // Runs `action`; under a non-empty key it replaces the action running under that key.
    void run(const Action& action, std::string key = {});
    // Takes now the room the few actions a node runs at once need, for a node made ahead of the
    // frame that first runs them.
    void keepRoomForActions();
    bool hasActions() const;
    bool hasAction(std::string_view key) const;
    void removeAction(std::string_view key);
    void removeAllActions();

    // From this node's points to its parent's.
    QTransform localTransform() const;
    // Where this node's own drawing lies, in its points (empty for none).
    virtual QRectF contentBounds() const { return {}; }
    // Paints this node's own drawing; the painter maps its points, y upwards.
    virtual void drawContent(QPainter&) const {}
    // Whether the renderer may keep this node's drawing as pixels, and copy them wherever the node
    // moves on whole pixels, until `revision` or the scale changes: for drawings that cost far
    // more than a copy, such as outlined paths and text.
    virtual bool keepsDrawing() const { return false; }
    // Whether `drawContent` leaves the painter as it found it but for its transform and render
    // hints, which the renderer sets again by itself: it then need not save the painter's state
    // around the drawing.
    virtual bool drawingKeepsPainterState() const { return false; }
    // A drawing that is no more than pixels copied as they are onto whole pixels of the target:
    // the picture, the part of it copied, and where that part's top left lands.
    struct PixelCopy {
        const QImage* pixels;
        QRect source;
        QPoint at;
    };
    // How this node's drawing lands under `toPixels`, from its points to the target's pixels. One
    // answer for both, as where a copy lands decides the snap.
    struct Placement {
        // The transform `drawContent` is given: a drawing that lands on whole pixels snaps
        // `toPixels` there, so a move of less than a pixel shows no change.
        QTransform transform;
        // What `drawContent` copies under `transform` when its drawing is such a copy, so that the
        // renderer may move the pixels itself; none for any other drawing, a kept one among them.
        // Valid until the node next changes.
        std::optional<PixelCopy> copy;
    };
    virtual Placement placement(const QTransform& toPixels) const;
    // Whether it is kept under `toPixels`: only unturned drawings are.
    bool keptUnder(const QTransform& toPixels) const {
        return keepsDrawing() && toPixels.type() <= QTransform::TxScale;
    }
    // Changes whenever what `drawContent` paints changes.
    std::uint64_t revision() const { return revision_; }

    // Moves every action in the tree on by `dt` seconds (times each node's speed). Tree changes
    // made meanwhile wait until the walk ends.
    void advanceActions(double dt);
    // Runs `body` as a walk of this tree: tree changes wait until it returns.
    void walk(const std::function<void()>& body);

protected:
    // Called by subclasses when their drawing changes.
    void touch() { ++revision_; }

private:
    struct Running;
    void advanceOwn(double dt);
    void advanceTree(double dt);
    bool walking() { return root().walkDepth_ > 0; }
    // A change of the tree held back while it is walked: `node` adds `child`, leaves its parent, or
    // lets go of its children.
    struct Change {
        enum class Kind { addChild, removeFromParent, removeAllChildren } kind;
        std::shared_ptr<Node> node;
        std::shared_ptr<Node> child;
    };
    void later(Change change);
    void attach(std::shared_ptr<Node> child);
    void detach();

    std::uint64_t id_;
    std::string name_;
    QPointF position_;
    double xScale_ = 1;
    double yScale_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    double zPosition_ = 0;
    bool hidden_ = false;
    QPainterPath clip_;
    double speed_ = 1;
    bool paused_ = false;
    std::uint64_t revision_ = 0;

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<Running> actions_;
    bool advancing_ = false;
    std::vector<Running> incoming_; // actions started while this node's actions advance

    int walkDepth_ = 0;                            // on the root: walks in progress
    // On the root: changes held back, and those being made, which keep their room from walk to walk.
    std::vector<Change> pending_;
    std::vector<Change> making_;
    bool changing_ = false; // on the root: `making_` is being made
};

} // namespace kobble::scene
