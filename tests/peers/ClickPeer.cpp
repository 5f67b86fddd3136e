// Another program's window under the pets, as a user's application would be: it fills the screen
// and says where each click landed, so a test knows what reached it.
//   ClickPeer [--maximized]   shows the window full screen, or maximized (a desktop keeps the
//               pets above that, and under a full-screen window); prints "ready" once it is on
//               screen, then "pressed X Y" (window pixels) for every button press; quits after a
//               minute
#include <QBackingStore>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>

namespace {

constexpr int longestRunMs = 60'000;

class ClickWindow final : public QWindow {
public:
    ClickWindow() : store_(this) { setTitle("kobble-test-clicks"); }

protected:
    void exposeEvent(QExposeEvent*) override {
        if (!isExposed()) return;
        const QRect all(QPoint(), size());
        store_.resize(size());
        store_.beginPaint(all);
        QPainter painter(store_.paintDevice());
        painter.fillRect(all, QColor(40, 90, 140));
        painter.end();
        store_.endPaint();
        store_.flush(all);
        if (!shown_) {
            shown_ = true;
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
    void resizeEvent(QResizeEvent*) override { requestUpdate(); }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        std::printf("pressed %d %d\n", at.x(), at.y());
        std::fflush(stdout);
    }

private:
    QBackingStore store_;
    bool shown_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ClickWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--maximized") == 0) {
        window.showMaximized();
    } else {
        window.showFullScreen();
    }
    QTimer::singleShot(longestRunMs, &app, &QGuiApplication::quit);
    return app.exec();
}
