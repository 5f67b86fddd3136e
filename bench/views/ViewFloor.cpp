// The least anonymous memory a Qt program keeps once a window of QtQuick items has come and gone:
// a bare program with no code of Kobble's shows one window of the kinds of items Kobble's windows
// are made of (the QtQuick module and its templates), waits for the window's first frame, destroys
// the window with its engine, waits, gives the freed heap back and says what stays. The memory of
// Kobble once its panel and settings window have closed is set against this in bench/desktop_cost.
//   kobble_view_floor SECONDS
// Prints "BEFORE AFTER": the heap and the other anonymous memory in MB, before the window and
// SECONDS after it went, counted as bench/desktop_cost counts Kobble's.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// A day at most, so that the wait fits a timer's milliseconds.
constexpr int longestWait = 86'400;
// A window that shows no frame in this long never will: the desktop is not there.
constexpr int firstFrameWithinMs = 60'000;

constexpr std::string_view window = R"(
import QtQuick
import QtQuick.Templates as T
Window {
    width: 360; height: 480; visible: true; color: "#f6f1e7"
    ListView {
        anchors.fill: parent; anchors.margins: 12; spacing: 6; model: 40
        delegate: Row {
            spacing: 8
            Rectangle { width: 28; height: 28; radius: 14; color: "#c98b5b" }
            Text { text: "Pet " + (index + 1) + " naps"; font.pixelSize: 14 }
            T.Button {
                id: wake
                width: 64; height: 26
                contentItem: Text { text: "Wake"; horizontalAlignment: Text.AlignHCenter }
                background: Rectangle { radius: 6; color: wake.down ? "#d9d2c4" : "#e9e3d6" }
            }
        }
    }
}
)";

// The heap and the anonymous mappings (arenas, large blocks, stacks) that are resident, in MB.
double anonymousMegabytes() {
    std::ifstream smaps("/proc/self/smaps");
    double kilobytes = 0;
    bool anonymous = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first, permissions, offset, device, inode, name;
        fields >> first;
        if (first == "Rss:") {
            double kb = 0;
            fields >> kb;
            if (anonymous) kilobytes += kb;
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            fields >> permissions >> offset >> device >> inode >> name;
            anonymous = name.empty() || name.front() == '[';
        }
    }
    return kilobytes / 1024;
}

double trimmedMegabytes() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return anonymousMegabytes();
}

} // namespace

int main(int argc, char** argv) {
    int seconds = -1;
    if (argc == 2) std::from_chars(argv[1], argv[1] + std::string_view(argv[1]).size(), seconds);
    if (seconds < 0 || seconds > longestWait) {
        std::fprintf(stderr, "usage: kobble_view_floor SECONDS (at most %d)\n", longestWait);
        return 2;
    }
    // Drawn as Kobble draws its windows, by Qt Quick's software renderer.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    // A program on the desktop has drawn text before its first window (Kobble's pets speak): the
    // fonts it found then are not the window's.
    QImage page(240, 40, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    QPainter(&page).drawText(page.rect(), QStringLiteral("Pet 1 naps"));
    const double before = trimmedMegabytes();

    auto engine = std::make_unique<QQmlEngine>();
    auto component = std::make_unique<QQmlComponent>(engine.get());
    component->setData(QByteArray(window.data(), qsizetype(window.size())), QUrl());
    std::unique_ptr<QObject> root(component->create());
    auto* shown = qobject_cast<QQuickWindow*>(root.get());
    if (!shown) {
        std::fprintf(stderr, "kobble_view_floor: %s\n", qPrintable(component->errorString()));
        return 1;
    }
    // The window goes once its first frame is out, as a window goes when its user closes it: queued,
    // since the frame is told from within the window's own drawing.
    QObject::connect(
        shown, &QQuickWindow::frameSwapped, &app,
        [&] {
            root.reset();
            component.reset();
            engine.reset();
            QTimer::singleShot(seconds * 1000, &app, [&] {
                std::printf("%.1f %.1f\n", before, trimmedMegabytes());
                app.quit();
            });
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(firstFrameWithinMs, &app, [&] {
        if (!root) return;
        std::fprintf(stderr, "kobble_view_floor: the window showed no frame within %d s\n",
                     firstFrameWithinMs / 1000);
        app.exit(1);
    });
    return app.exec();
}
