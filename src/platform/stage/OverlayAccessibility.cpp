#include "platform/stage/OverlayAccessibility.hpp"

#include "stage/access/StageElementAccessible.hpp"

#include <QAccessible>
#include <map>

namespace kobble::platform {

namespace {

// A window's points (origin bottom left, y up) on the screen.
class WindowView final : public stage::AccessibleView {
public:
    explicit WindowView(const QWindow& window) : window_(window) {}
    std::optional<QRectF> toScreen(QRectF rect) const override {
        if (!window_.isVisible()) return std::nullopt;
        const QRect frame = window_.geometry();
        return QRectF(frame.x() + rect.x(), frame.y() + frame.height() - rect.y() - rect.height(),
                      rect.width(), rect.height());
    }

private:
    const QWindow& window_;
};

std::map<const QObject*, AccessibleContent>& registry() {
    static std::map<const QObject*, AccessibleContent> windows;
    return windows;
}

std::vector<stage::AccessibleElement> contentOf(const QWindow& window) {
    const auto found = registry().find(&window);
    return found == registry().end() ? std::vector<stage::AccessibleElement>{}
                                     : found->second(WindowView(window));
}

// Qt asks its factories for an object's interface once and keeps the answer until the object goes.
QAccessibleInterface* overlayInterface(const QString&, QObject* object) {
    if (!registry().contains(object)) return nullptr;
    auto* window = static_cast<QWindow*>(object);
    return new stage::StageViewAccessible(window, [window] { return contentOf(*window); });
}

} // namespace

void makeAccessible(QWindow& window, AccessibleContent content) {
    static const bool installed = [] {
        QAccessible::installFactory(overlayInterface);
        return true;
    }();
    (void)installed;
    const bool known = registry().contains(&window);
    registry()[&window] = std::move(content);
    if (known) return;
    QObject::connect(&window, &QObject::destroyed,
                     [object = static_cast<QObject*>(&window)] { registry().erase(object); });
}

} // namespace kobble::platform
