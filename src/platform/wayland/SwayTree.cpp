#include "platform/wayland/SwayTree.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <optional>

namespace kobble::platform {

namespace {

// The windows of one workspace, kept apart by how they stack.
struct Stacks {
    std::vector<stage::WindowInfo> fullScreen, floating, tiled;
};

std::optional<QRectF> rectOf(const QJsonObject& node) {
    const QJsonObject rect = node.value("rect").toObject();
    const double x = rect.value("x").toDouble(NAN), y = rect.value("y").toDouble(NAN);
    const double width = rect.value("width").toDouble(NAN), height = rect.value("height").toDouble(NAN);
    const auto within = [](double value, double from) { return value >= from && value <= SwayTree::maxCoordinate; };
    if (!within(x, -SwayTree::maxCoordinate) || !within(y, -SwayTree::maxCoordinate)) return std::nullopt;
    if (!within(width, 1) || !within(height, 1)) return std::nullopt;
    return QRectF(x, y, width, height);
}

// A node that shows an application's surface: it names the process behind it.
std::optional<stage::WindowInfo> windowOf(const QJsonObject& node, std::uint32_t ownProcess) {
    if (!node.contains("pid") || node.value("visible").toBool(true) == false) return std::nullopt;
    const auto frame = rectOf(node);
    const double id = node.value("id").toDouble(-1);
    if (!frame || id < 0 || id > double(std::numeric_limits<stage::WindowID>::max())) return std::nullopt;
    return stage::WindowInfo{
        .id = stage::WindowID(id),
        .frame = *frame,
        .fullScreen = node.value("fullscreen_mode").toInt() != 0,
        .own = node.value("pid").toDouble() == double(ownProcess),
    };
}

// Collects the windows under `node`; false when the tree is nested too deep.
bool collect(const QJsonObject& node, bool floating, int depth, std::uint32_t ownProcess, Stacks& stacks) {
    if (depth > SwayTree::maxDepth) return false;
    if (auto window = windowOf(node, ownProcess)) {
        auto& stack = window->fullScreen ? stacks.fullScreen : floating ? stacks.floating : stacks.tiled;
        stack.push_back(*window);
    }
    for (const QJsonValue child : node.value("nodes").toArray()) {
        if (!collect(child.toObject(), floating, depth + 1, ownProcess, stacks)) return false;
    }
    for (const QJsonValue child : node.value("floating_nodes").toArray()) {
        if (!collect(child.toObject(), true, depth + 1, ownProcess, stacks)) return false;
    }
    return true;
}

// Walks down to the workspaces; each output shows one, its current one (the scratchpad's output
// names none).
bool walk(const QJsonObject& node, const QString& shown, const QString& output, int depth, std::uint32_t ownProcess,
          SwayTree::Reading& out) {
    if (depth > SwayTree::maxDepth) return false;
    const QString type = node.value("type").toString();
    if (type == "workspace") {
        if (shown.isEmpty() || node.value("name").toString() != shown) return true;
        if (const auto area = rectOf(node)) out.areas.push_back({output.toStdString(), *area});
        Stacks stacks;
        if (!collect(node, false, depth, ownProcess, stacks)) return false;
        auto& windows = out.windows;
        windows.insert(windows.end(), stacks.fullScreen.begin(), stacks.fullScreen.end());
        // The floating list runs from the bottom up.
        windows.insert(windows.end(), stacks.floating.rbegin(), stacks.floating.rend());
        windows.insert(windows.end(), stacks.tiled.begin(), stacks.tiled.end());
        return true;
    }
    const bool isOutput = type == "output";
    const QString current = isOutput ? node.value("current_workspace").toString() : shown;
    const QString name = isOutput ? node.value("name").toString() : output;
    for (const QJsonValue child : node.value("nodes").toArray()) {
        if (!walk(child.toObject(), current, name, depth + 1, ownProcess, out)) return false;
    }
    return true;
}

} // namespace

std::vector<stage::WindowInfo> SwayTree::windows(const QByteArray& tree, std::uint32_t ownProcess) {
    return read(tree, ownProcess).windows;
}

SwayTree::Reading SwayTree::read(const QByteArray& tree, std::uint32_t ownProcess) {
    if (std::size_t(tree.size()) > maxBytes) return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(tree, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return {};
    Reading reading;
    if (!walk(document.object(), {}, {}, 0, ownProcess, reading)) return {};
    return reading;
}

} // namespace kobble::platform
