/*
 * Keeps one table from window to a pair of callbacks, its frame and its content, and answers Qt's
 * accessibility queries from it. makeAccessible fills the table and, on its first call, installs
 * the factory that builds a window's interface. That interface looks the window up again whenever
 * it is asked, so callbacks replaced later take effect in an interface Qt already holds.
 */
#include "platform/stage/OverlayAccessibility.hpp"

#include "platform/stage/StageCore.hpp"
#include "stage/access/StageElementAccessible.hpp"
#include "stage/cards/CardAccessibility.hpp"
#include "stage/live/StageMomentsLive.hpp"

#include <QAccessible>
#include <map>

namespace kobble::platform {

namespace {

// An overlay's points (origin bottom left, y up) on the screen.
class OverlayView final : public stage::AccessibleView {
public:
    explicit OverlayView(QRect frame) : frame_(frame) {}
    std::optional<QRectF> toScreen(QRectF rect) const override {
        if (frame_.isEmpty()) return std::nullopt;
        // The rect's y is its bottom edge, so its top on screen is the frame's bottom less y and
        // height: in a frame at y 0, 1080 high, a rect at y 100, 50 high, lands at 930.
        return QRectF(frame_.x() + rect.x(), frame_.y() + frame_.height() - rect.y() - rect.height(), rect.width(),
                      rect.height());
    }

private:
    QRect frame_;
};

struct Overlay {
    AccessibleFrame frame;
    AccessibleContent content;
};

std::map<const QObject*, Overlay>& registry() {
    static std::map<const QObject*, Overlay> windows;
    return windows;
}

const Overlay* overlayOf(const QObject* window) {
    const auto found = registry().find(window);
    return found == registry().end() ? nullptr : &found->second;
}

// Qt asks its factories for an object's interface once and keeps the answer until the object goes.
QAccessibleInterface* overlayInterface(const QString&, QObject* object) {
    // Null leaves the object to Qt's other factories. The cast below holds because only
    // makeAccessible adds keys, and those are windows.
    if (!overlayOf(object)) return nullptr;
    auto* window = static_cast<QWindow*>(object);
    const auto frame = [window] {
        const Overlay* overlay = overlayOf(window);
        return overlay ? overlay->frame() : QRect();
    };
    return new stage::StageViewAccessible(
        window,
        [window, frame] {
            const Overlay* overlay = overlayOf(window);
            return overlay ? overlay->content(OverlayView(frame())) : std::vector<stage::AccessibleElement>{};
        },
        frame);
}

} // namespace

void makeAccessible(QWindow& window, AccessibleFrame frame, AccessibleContent content) {
    static const bool installed = [] {
        QAccessible::installFactory(overlayInterface);
        return true;
    }();
    (void)installed;
    // Asked before the assignment below, which inserts the key; a window registered again must not
    // connect a second time.
    const bool known = registry().contains(&window);
    registry()[&window] = {std::move(frame), std::move(content)};
    if (known) return;
    // By the time this signal comes the QWindow part is already destroyed, so the pointer serves
    // only as a key.
    QObject::connect(&window, &QObject::destroyed,
                     [object = static_cast<QObject*>(&window)] { registry().erase(object); });
}

AccessibleContent stageContent(StageCore& core, stage::DisplayID display) {
    return [&core, display](const stage::AccessibleView& view) {
        auto elements = stage::accessibilityElements(core.controller(), core.hooks(), display, view);
        // While the stage is hidden the card is left out.
        if (core.controller().isHidden()) return elements;
        if (auto card = stage::cardElement(core.moments().cards(), display, view)) elements.push_back(std::move(*card));
        return elements;
    };
}

QAccessibleInterface* overlayAccessibleRoot(const QWindow& window) {
    return overlayOf(&window) ? QAccessible::queryAccessibleInterface(const_cast<QWindow*>(&window)) : nullptr;
}

} // namespace kobble::platform
