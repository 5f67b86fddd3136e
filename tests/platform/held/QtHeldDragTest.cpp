/*
 * Drags text and files out of a Qt window on a test X display, and checks that a separate program
 * receives them or that a drop on nothing is reported as not taken. The pointer is moved with
 * xdotool, and the peer program tells what happened to it in lines of output. The drag call keeps
 * control until the drop, so a timer started before it does the moving and the release. The button
 * must be seen as pressed before the drag starts.
 */
#include "platform/held/QtHeldDrag.hpp"
#include "core/fixtures/Patience.hpp"

#include "platform/x11/fixtures/XDesktop.hpp"

#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using test::XDesktop;

QImage picture() {
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor("#FFE98A"));
    return image;
}

// Success means that the tool ran and exited with 0, not that Qt has seen the event yet. Callers
// that depend on the event wait for its effect.
bool xdotool(const QStringList& arguments) { return QProcess::execute("xdotool", arguments) == 0; }

// The peer's window, taking drops at (700, 300).
struct DropTarget {
    QProcess process;
    QStringList lines;
    DropTarget() {
        process.start(KOBBLE_DROP_PEER, {"700", "300", "300", "200"});
        process.waitForStarted(kobble::test::patienceMs);
    }
    ~DropTarget() {
        process.kill();
        process.waitForFinished();
    }
    // Keeps each line it reads, so a line can be asked for later and in any order. It doesn't wait
    // itself: callers repeat it through `waitFor`.
    bool said(const QString& line) {
        while (process.canReadLine()) lines.push_back(QString::fromUtf8(process.readLine()).trimmed());
        return lines.contains(line);
    }
};

// Drags `items` from a window of ours onto the peer's: the button goes down on our window, the
// pointer moves over the peer's until it says the drag is over it, and the button comes up. The
// peer asks for the data after the drop: `source` lives on until it has it.
std::optional<bool> dragOnto(XDesktop& desktop, DropTarget& target, QWindow& source, const stage::HeldDragItems& items) {
    if (!desktop.waitFor([&] { return target.said("ready"); })) return std::nullopt;
    // With no frame added, the window covers 100 to 300 on both axes, and the press at (200, 200)
    // lands in its middle.
    source.setFlag(Qt::FramelessWindowHint);
    source.setGeometry(100, 100, 200, 200);
    source.show();
    if (!desktop.waitFor([&] { return source.isExposed(); })) return std::nullopt;
    if (!xdotool({"mousemove", "200", "200"}) || !xdotool({"mousedown", "1"})) return std::nullopt;
    // xdotool returns before Qt has handled the press, and the drag needs the button down from the
    // start.
    if (!desktop.waitFor([] { return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton); })) return std::nullopt;

    // The drag runs the event loop until the drop: these steps run inside it.
    int step = 0;
    QTimer steps;
    QObject::connect(&steps, &QTimer::timeout, [&] {
        ++step;
        // The release comes after 200 steps even if the peer stays silent. At 25 ms a step that is
        // at least five seconds, and it keeps the drag from waiting forever for a drop.
        if (target.said("over") || step > 200) {
            steps.stop();
            xdotool({"mouseup", "1"});
        } else {
            // The x position runs between 720 and 759, over the peer's window, and changes at each
            // step so that the pointer really moves.
            xdotool({"mousemove", QString::number(700 + 20 + step % 40), "380"});
        }
    });
    steps.start(25);
    // Stays empty if the drag returns without calling back, which the tests then tell apart from a
    // refused drop.
    std::optional<bool> accepted;
    QtHeldDrag drag([&](stage::DisplayID) { return &source; });
    drag.drag(items, picture(), QRectF(180, 180, 40, 40), 1, [&](bool taken) { accepted = taken; });
    steps.stop();
    return accepted;
}

TEST(QtHeldDrag, AnotherProgramTakesTheDroppedText) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();
    {
        DropTarget target;
        QWindow source;
        EXPECT_EQ(dragOnto(*desktop, target, source, {.text = "Buy oat milk"}), true);
        EXPECT_TRUE(desktop->waitFor([&] { return target.said("Buy oat milk"); })) << target.lines.join("|").toStdString();
        // Asked without waiting: this line must have come by the time the text has.
        EXPECT_TRUE(target.said("plain"));
    }
    {
        DropTarget target;
        QWindow source;
        EXPECT_EQ(dragOnto(*desktop, target, source, {.text = "Tr0ub4dor&3", .concealed = true}), true);
        EXPECT_TRUE(desktop->waitFor([&] { return target.said("Tr0ub4dor&3"); }));
        EXPECT_TRUE(target.said("concealed")) << "a secret goes out marked, as on the clipboard";
    }
    {
        // A new peer for each block starts with no lines, so an earlier drop can't satisfy a later
        // check.
        DropTarget target;
        QWindow source;
        EXPECT_EQ(dragOnto(*desktop, target, source, {.files = {"/tmp/a file.txt"}}), true);
        EXPECT_TRUE(desktop->waitFor([&] { return target.said("/tmp/a file.txt"); }));
    }
}

TEST(QtHeldDrag, ADropOnNothingIsNotTaken) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();
    QWindow source;
    source.setFlag(Qt::FramelessWindowHint);
    source.setGeometry(100, 100, 200, 200);
    source.show();
    ASSERT_TRUE(desktop->waitFor([&] { return source.isExposed(); }));
    ASSERT_TRUE(xdotool({"mousemove", "200", "200"}) && xdotool({"mousedown", "1"}));
    ASSERT_TRUE(desktop->waitFor([] { return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton); }));
    int step = 0;
    QTimer steps;
    QObject::connect(&steps, &QTimer::timeout, [&] {
        // Four moves, to x 1201 up to 1204, and the button comes up on the fifth tick.
        if (++step < 5) {
            xdotool({"mousemove", QString::number(1200 + step), "900"}); // bare root window
        } else {
            steps.stop();
            xdotool({"mouseup", "1"});
        }
    });
    steps.start(25);
    std::optional<bool> accepted;
    QtHeldDrag drag([&](stage::DisplayID) { return &source; });
    drag.drag({.text = "Buy oat milk"}, picture(), QRectF(180, 180, 40, 40), 1, [&](bool taken) { accepted = taken; });
    // An empty optional doesn't equal false, so this also proves that the callback ran for a drop
    // nobody took.
    EXPECT_EQ(accepted, false);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
