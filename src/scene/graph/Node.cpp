#include "scene/graph/Node.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace kobble::scene {

namespace {
std::atomic<std::uint64_t> nextId{1};
// The few actions a node runs at once (a pet's squash, its turn, its fade).
constexpr std::size_t fewActions = 4;
}

struct Node::Running {
    std::string key;
    Action action;
    std::unique_ptr<ActionRun> run; // made when the action first advances
    bool removed = false;
};

Node::Node() : id_(nextId.fetch_add(1)) {}

Node::~Node() {
    for (auto& child : children_) child->parent_ = nullptr;
}

Node::Placement Node::placement(const QTransform& toPixels) const {
    // A kept drawing is copied onto whole pixels, so unturned it is drawn there too.
    if (!keptUnder(toPixels)) return {toPixels, std::nullopt};
    return {QTransform(toPixels.m11(), 0, 0, toPixels.m22(), std::round(toPixels.dx()), std::round(toPixels.dy())),
            std::nullopt};
}

void Node::setPosition(QPointF position) { position_ = position; }
void Node::setXScale(double scale) { xScale_ = scale; }
void Node::setYScale(double scale) { yScale_ = scale; }
void Node::setScale(double scale) { xScale_ = yScale_ = scale; }
void Node::setRotation(double radians) { rotation_ = radians; }
void Node::setAlpha(double alpha) { alpha_ = alpha; }
void Node::setZPosition(double z) { zPosition_ = z; }
void Node::setHidden(bool hidden) { hidden_ = hidden; }

Node& Node::root() {
    Node* node = this;
    while (node->parent_ != nullptr) node = node->parent_;
    return *node;
}

void Node::later(Change change) { root().pending_.push_back(std::move(change)); }

bool Node::addChild(std::shared_ptr<Node> child) {
    if (!child) return false;
    for (Node* n = this; n != nullptr; n = n->parent_)
        if (n == child.get()) return false;
    // Held back on whichever tree is being walked: this one, or the one the child leaves.
    Node* walked = walking() ? this : (child->parent_ != nullptr && child->walking() ? child.get() : nullptr);
    if (walked != nullptr) {
        walked->later({Change::Kind::addChild, shared_from_this(), std::move(child)});
        return true;
    }
    attach(std::move(child));
    return true;
}

void Node::attach(std::shared_ptr<Node> child) {
    if (child->parent_ != nullptr) child->detach();
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void Node::detach() {
    auto& siblings = parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    parent_ = nullptr;
    if (it != siblings.end()) siblings.erase(it); // may destroy this node: nothing after
}

void Node::removeFromParent() {
    if (parent_ == nullptr) return;
    if (walking()) {
        later({Change::Kind::removeFromParent, shared_from_this(), nullptr});
        return;
    }
    auto keep = shared_from_this();
    detach();
}

void Node::removeAllChildren() {
    if (walking()) {
        later({Change::Kind::removeAllChildren, shared_from_this(), nullptr});
        return;
    }
    for (auto& child : children_) child->parent_ = nullptr;
    children_.clear();
}

std::shared_ptr<Node> Node::childNamed(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

void Node::run(const Action& action, std::string key) {
    if (!key.empty()) removeAction(key);
    Running entry{std::move(key), action, nullptr};
    std::vector<Running>& list = advancing_ ? incoming_ : actions_;
    // Room for the few a node runs at once from its first: the first time it runs one more than
    // ever before would otherwise allocate in that frame.
    if (list.capacity() < fewActions) list.reserve(fewActions);
    list.push_back(std::move(entry));
}

void Node::keepRoomForActions() {
    if (actions_.capacity() < fewActions) actions_.reserve(fewActions);
}

bool Node::hasActions() const {
    const auto live = [](const Running& r) { return !r.removed; };
    return std::any_of(actions_.begin(), actions_.end(), live) || !incoming_.empty();
}

bool Node::hasAction(std::string_view key) const {
    const auto match = [key](const Running& r) { return !r.removed && r.key == key; };
    return std::any_of(actions_.begin(), actions_.end(), match) ||
           std::any_of(incoming_.begin(), incoming_.end(), match);
}

void Node::removeAction(std::string_view key) {
    const auto match = [key](const Running& r) { return r.key == key; };
    std::erase_if(incoming_, match);
    if (advancing_) {
        for (auto& r : actions_)
            if (match(r)) r.removed = true;
    } else {
        std::erase_if(actions_, match);
    }
}

void Node::removeAllActions() {
    incoming_.clear();
    if (advancing_) {
        for (auto& r : actions_) r.removed = true;
    } else {
        actions_.clear();
    }
}

QTransform Node::localTransform() const {
    // Most nodes are unturned: their matrix as it is, the one the steps below come to.
    if (rotation_ == 0) return QTransform(xScale_, 0, 0, yScale_, position_.x(), position_.y());
    QTransform t;
    t.translate(position_.x(), position_.y());
    t.rotateRadians(rotation_);
    if (xScale_ != 1 || yScale_ != 1) t.scale(xScale_, yScale_);
    return t;
}

void Node::walk(const std::function<void()>& body) {
    Node& top = root();
    auto keep = top.shared_from_this();
    // Room for what a busy frame holds back, taken at the tree's first walk: a landing's puff
    // ends three balls in one frame where the steps before ended one at a time, and the lists
    // grown then would allocate in that frame. Both lists, as they swap from walk to walk.
    constexpr std::size_t heldBackRoom = 16;
    if (top.pending_.capacity() < heldBackRoom && !top.changing_) {
        top.pending_.reserve(heldBackRoom);
        top.making_.reserve(heldBackRoom);
    }
    ++top.walkDepth_;
    body();
    // Changes being made are made on by the walk that makes them.
    if (--top.walkDepth_ > 0 || top.changing_) return;
    top.changing_ = true;
    // A change may hold back further changes of its own; run until none are left.
    while (!top.pending_.empty()) {
        std::swap(top.pending_, top.making_);
        for (Change& change : top.making_) {
            switch (change.kind) {
            case Change::Kind::addChild:
                change.node->addChild(std::move(change.child));
                break;
            case Change::Kind::removeFromParent:
                change.node->removeFromParent();
                break;
            case Change::Kind::removeAllChildren:
                change.node->removeAllChildren();
                break;
            }
        }
        top.making_.clear();
    }
    top.changing_ = false;
}

void Node::advanceActions(double dt) {
    walk([&] { advanceTree(dt * speed_); });
}

void Node::advanceTree(double dt) {
    if (paused_) return;
    advanceOwn(dt);
    for (const auto& child : children_) child->advanceTree(dt * child->speed_);
}

void Node::advanceOwn(double dt) {
    if (actions_.empty()) return;
    advancing_ = true;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        auto& entry = actions_[i];
        if (entry.removed) continue;
        if (!entry.run) entry.run = entry.action.start(*this);
        if (entry.run->advance(*this, dt)) entry.removed = true;
    }
    advancing_ = false;
    std::erase_if(actions_, [](const Running& r) { return r.removed; });
    for (auto& entry : incoming_) actions_.push_back(std::move(entry));
    incoming_.clear();
}

} // namespace kobble::scene
