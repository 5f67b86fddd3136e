#pragma once

#include "platform/wayland/SwayTree.hpp"
#include "stage/desktop/WindowList.hpp"

#include <QByteArray>
#include <QLocalSocket>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kobble::platform {

// Other applications' windows on sway, asked of its IPC socket (`get_tree`) without waiting: the
// answer comes on the main thread once sway has sent the tree. Reads asked for while one is on
// its way share its answer; a socket that breaks answers no windows and is opened again by the
// next read.
class SwayWindows final : public stage::WindowList {
public:
    // The socket sway names in SWAYSOCK; none when it is not set.
    static std::unique_ptr<SwayWindows> fromEnvironment(std::uint32_t ownProcess);
    SwayWindows(std::string socket, std::uint32_t ownProcess);
    ~SwayWindows() override;

    void read(Answer answer) override;

    // Each output's area left to windows beside the bars, as the last reading of the tree told it.
    const std::vector<SwayTree::Area>& usableAreas() const { return areas_; }
    // Told when a reading finds the areas changed: a bar came, went or grew.
    std::function<void()> areasChanged;

private:
    void ask();
    void take();
    void drop();
    void answer(const std::vector<stage::WindowInfo>& windows);

    std::string path_;
    std::uint32_t ownProcess_;
    std::unique_ptr<QLocalSocket> socket_;
    QByteArray received_;
    std::vector<Answer> waiting_;
    std::vector<SwayTree::Area> areas_;
};

} // namespace kobble::platform
