/*
 * Feeds hand-built JSON trees to SwayTree and checks the windows and usable areas it reads from
 * them. The helpers nest as the tree does: window text goes into a workspace, and workspaces go
 * into a tree with a scratchpad output and one real output. They only join strings and escape
 * nothing, so a test can also hand in malformed or oversized text. Windows are compared mostly by
 * id, whose order stands for front to back.
 */
#include "platform/wayland/SwayTree.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

constexpr std::uint32_t ownProcess = 4242;

// `rect` is JSON pasted in as it stands and `more` follows it directly, so a non-empty `more` must
// open with a comma.
std::string window(int id, int pid, const std::string& rect, const std::string& more = "") {
    return R"({"id":)" + std::to_string(id) + R"(,"type":"con","pid":)" + std::to_string(pid) + R"(,"rect":)" +
           rect + more + "}";
}

// `tiled` and `floating` are each the inside of a JSON array: nodes joined by commas, or nothing.
std::string workspace(const std::string& name, const std::string& tiled, const std::string& floating) {
    return R"({"type":"workspace","name":")" + name + R"(","nodes":[)" + tiled + R"(],"floating_nodes":[)" +
           floating + "]}";
}

// The scratchpad's output comes first, as in sway's own trees; the output shows workspace "1".
std::string tree(const std::string& workspaces, const std::string& scratchpad = "") {
    return R"({"type":"root","nodes":[{"type":"output","name":"__i3","nodes":[)" + scratchpad +
           R"(]},{"type":"output","name":"HEADLESS-1","current_workspace":"1","nodes":[)" + workspaces + "]}]}";
}

const std::string rectA = R"({"x":0,"y":0,"width":640,"height":720})";
const std::string rectB = R"({"x":640,"y":0,"width":640,"height":720})";
// Overlaps both tiled halves, x from 300 to 800 across their border at 640, so front-to-back order
// matters for it.
const std::string rectC = R"({"x":300,"y":200,"width":500,"height":300})";

std::vector<stage::WindowID> ids(const std::vector<stage::WindowInfo>& windows) {
    std::vector<stage::WindowID> out;
    for (const auto& w : windows) out.push_back(w.id);
    return out;
}

TEST(SwayTree, listsTheShownWorkspacesWindowsFrontToBack) {
    // Tiled windows nested in a split, two floating ones (the later on top), a full-screen one,
    // a hidden workspace and the scratchpad.
    const std::string split = R"({"id":9,"type":"con","nodes":[)" + window(1, 10, rectA) + "," + window(2, 11, rectB) + "]}";
    const std::string floating = window(3, 12, rectC) + "," + window(4, ownProcess, rectC);
    const std::string shown = workspace("1", split + "," + window(5, 13, rectA, R"(,"fullscreen_mode":1)"), floating);
    const std::string hidden = workspace("2", window(6, 14, rectA), "");
    const std::string scratch = workspace("__i3_scratch", "", window(7, 15, rectC));
    // The hidden workspace stands before the shown one, so a reader that took the first instead of
    // the output's current one would list window 6.
    const auto windows =
        SwayTree::windows(QByteArray::fromStdString(tree(hidden + "," + shown, scratch)), ownProcess);

    // Full-screen 5 leads although it is the last tiled node; the floating windows follow, last in
    // the tree first (4, 3), then the tiled ones in tree order (1, 2).
    EXPECT_EQ(ids(windows), (std::vector<stage::WindowID>{5, 4, 3, 1, 2}));
    ASSERT_EQ(windows.size(), 5u);
    EXPECT_TRUE(windows[0].fullScreen);
    EXPECT_TRUE(windows[1].own);
    EXPECT_FALSE(windows[2].own);
    EXPECT_EQ(windows[2].frame, QRectF(300, 200, 500, 300));
    EXPECT_TRUE(windows[2].isNormal());
}

TEST(SwayTree, readsNoWindowsFromABrokenOrHostileTree) {
    std::string deep = window(1, 10, rectA);
    for (int level = 0; level <= SwayTree::maxDepth; ++level) deep = R"({"type":"con","nodes":[)" + deep + "]}";
    // The last two trees are well-formed JSON holding a window that is readable by itself: only
    // the extra nesting, or the legal spaces that push the text past maxBytes, can be the reason
    // for an empty answer.
    const struct {
        std::string tree;
        std::string why;
    } cases[] = {
        {"", "empty"},
        {"[1,2]", "not an object"},
        {tree(workspace("1", window(1, 10, rectA), "")).substr(0, 60), "cut short"},
        {tree(workspace("1", deep, "")), "nested too deep"},
        {tree(workspace("1", std::string(SwayTree::maxBytes, ' ') + window(1, 10, rectA), "")), "too large"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SwayTree::windows(QByteArray::fromStdString(c.tree), ownProcess).empty()) << c.why;
    }
    // A window whose frame is missing, empty or far beyond any screen, or that sway does not
    // show, is left out alone.
    const std::string odd = window(1, 10, R"({"x":0,"y":0,"width":0,"height":50})") + "," +
                            window(2, 10, R"({"x":"left"})") + "," + window(3, 10, rectA, R"(,"visible":false)") +
                            "," + window(5, 10, R"({"x":1e308,"y":0,"width":1e308,"height":50})") + "," +
                            window(4, 10, rectB);
    // Window 4 comes last, so reading must go on past each odd one. Window 5 has finite numbers,
    // but its right edge, 1e308 + 1e308, overflows a double.
    EXPECT_EQ(ids(SwayTree::windows(QByteArray::fromStdString(tree(workspace("1", odd, ""))), ownProcess)),
              std::vector<stage::WindowID>{4});
}

// Each output's usable area is its shown workspace's rect, which sway sizes to what the bars leave;
// an output showing none, or a workspace without a readable rect, tells none.
TEST(SwayTree, tellsEachOutputsAreaBesideItsBars) {
    const auto shown = [](const std::string& name, const std::string& rect) {
        return R"({"type":"workspace","name":")" + name + R"(","rect":)" + rect + R"(,"nodes":[],"floating_nodes":[]})";
    };
    const std::string belowABar = R"({"x":0,"y":26,"width":1280,"height":694})";
    const std::string whole = R"({"x":1280,"y":0,"width":800,"height":600})";
    // HEADLESS-1 lists workspace "2" first but shows "1", so its area must be the one starting at
    // y 26. HEADLESS-3 shows a workspace whose rect has only an x, and must be absent from the
    // answer.
    const std::string tree = R"({"type":"root","nodes":[{"type":"output","name":"__i3","nodes":[]},)"
                             R"({"type":"output","name":"HEADLESS-1","current_workspace":"1","nodes":[)" +
                             shown("2", whole) + "," + shown("1", belowABar) +
                             R"(]},{"type":"output","name":"HEADLESS-2","current_workspace":"3","nodes":[)" +
                             shown("3", whole) + R"(]},{"type":"output","name":"HEADLESS-3","current_workspace":"4",)"
                             R"("nodes":[{"type":"workspace","name":"4","rect":{"x":0},"nodes":[]}]}]})";
    const auto areas = SwayTree::read(QByteArray::fromStdString(tree), ownProcess).areas;
    EXPECT_EQ(areas, (std::vector<SwayTree::Area>{{"HEADLESS-1", QRectF(0, 26, 1280, 694)},
                                                  {"HEADLESS-2", QRectF(1280, 0, 800, 600)}}));
    EXPECT_TRUE(SwayTree::read("[]", ownProcess).areas.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
