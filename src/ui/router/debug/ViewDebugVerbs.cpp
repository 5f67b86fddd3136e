#include "ui/router/debug/ViewDebugVerbs.hpp"

#include "ui/router/debug/ShownItems.hpp"

#include <QQmlProperty>
#include <QQuickItem>

#include <optional>
#include <set>
#include <string>

namespace kobble::ui {

namespace {

// QML's Loader.Loading and Image.Loading.
constexpr int loading = 2;

// What keeps `object` from being at rest, read through its QML properties; none when nothing does.
std::optional<std::string> moving(const QObject& object) {
    if (object.inherits("QQuickFlickable") && object.property("moving").toBool()) return "a list scrolls";
    // An animation of a group or a Behavior plays as they do: the group is asked, and the Behavior.
    // One that loops for ever (Animation.Infinite) is the view's life, not a change on its way.
    const QObject* owner = object.parent();
    const bool led = owner && (owner->inherits("QQuickAnimationGroup") || owner->inherits("QQuickBehavior") ||
                               owner->inherits("QQuickTransition"));
    if (object.inherits("QQuickAbstractAnimation") && !led && object.property("running").toBool() &&
        object.property("loops").toInt() >= 0)
        return std::string("an animation plays (") + object.metaObject()->className() + " of " +
               (owner ? owner->metaObject()->className() : "nothing") + ")";
    if ((object.inherits("QQuickLoader") || object.inherits("QQuickImageBase")) && object.property("status").toInt() == loading)
        return "something loads";
    // A picture painted off the item's thread (the atlas's map), and a gesture the view settles after.
    if (object.property("painting").toBool()) return "a picture paints";
    if (object.property("interacting").toBool()) return "a gesture goes on";
    // A Behavior's animation says nothing of itself: its property on the way to the value set.
    if (object.inherits("QQuickBehavior") && object.property("enabled").toBool()) {
        const auto target = object.property("targetProperty").value<QQmlProperty>();
        const QVariant end = object.property("targetValue");
        if (target.isValid() && end.isValid() && target.read() != end) return "a property changes";
    }
    return std::nullopt;
}

// The first thing that moves in the window's tree of objects, under `object`.
std::optional<std::string> movingUnder(const QObject& object, std::set<const QObject*>& seen) {
    if (!seen.insert(&object).second) return std::nullopt;
    if (auto why = moving(object)) return why;
    for (const QObject* child : object.children())
        if (auto why = movingUnder(*child, seen)) return why;
    if (const auto* item = qobject_cast<const QQuickItem*>(&object)) {
        for (const QQuickItem* child : item->childItems())
            if (auto why = movingUnder(*child, seen)) return why;
    }
    return std::nullopt;
}

// "1540 40 360x180", in the screen's pixels.
std::string described(const QRect& r) {
    return std::to_string(r.x()) + ' ' + std::to_string(r.y()) + ' ' + std::to_string(r.width()) + 'x' + std::to_string(r.height());
}

core::debug::DebugAnswer view(const core::debug::DebugWords& words) {
    if (words.size() != 1) return std::unexpected(std::string("Say view NAME, or view NAME/NAME."));
    const auto [item, window] =
        shownItem(QString::fromStdString(words.front()).split(QLatin1Char('/'), Qt::SkipEmptyParts));
    if (!item) return std::unexpected("Nothing named " + words.front() + " is shown.");
    std::set<const QObject*> seen;
    if (const auto why = movingUnder(*window->contentItem(), seen)) return words.front() + " is not at rest: " + *why + ".";
    const QPointF at = item->mapToGlobal(QPointF());
    const QRect shown = window->geometry();
    return words.front() + " is at rest at " + described(QRect(at.toPoint(), item->size().toSize())) + ", in its window at " +
           described(shown) + '.';
}

} // namespace

void addViewDebugVerbs(core::debug::DebugVerbs& verbs) {
    verbs.add({"view", "view NAME[/NAME...]   whether the window showing that item is at rest, and where the item is", &view});
}

} // namespace kobble::ui
