// A second program on the test's X display that drags a file, as a file manager would.
//   DragPeer X Y WIDTH HEIGHT FILE   shows the window; prints "ready" once it is on screen; a press
//                                    on it and a move start the drag of FILE ("dragging"); at its
//                                    end prints "copied" when the drop took it, "refused" when not,
//                                    and goes on offering the data until it is ended
#include <QBackingStore>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <cstdio>

namespace {

constexpr int longestRunMs = 90'000;
constexpr int startDistance = 6; // pixels the pointer moves with the button down before the drag starts

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

class DragWindow final : public QWindow {
public:
    explicit DragWindow(QString file) : file_(std::move(file)), store_(this) {}

protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::Expose:
            if (isExposed()) paint();
            break;
        case QEvent::MouseButtonPress:
            pressedAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            pressed_ = true;
            return true;
        case QEvent::MouseButtonRelease: pressed_ = false; return true;
        case QEvent::MouseMove: {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (pressed_ && !dragged_ && (at - pressedAt_).manhattanLength() >= startDistance) {
                dragged_ = true;
                // Later, outside the mouse event: the drag runs an event loop of its own.
                QTimer::singleShot(0, this, [this] { drag(); });
            }
            return true;
        }
        default: break;
        }
        return QWindow::event(event);
    }

private:
    void paint() {
        const QRect area(QPoint(), size());
        store_.resize(size());
        store_.beginPaint(area);
        {
            QPainter painter(store_.paintDevice());
            painter.fillRect(area, QColor("#E8E1D0"));
            painter.fillRect(area.adjusted(20, 20, -20, -20), QColor("#C0392B"));
        }
        store_.endPaint();
        store_.flush(area);
        if (!shown_) {
            shown_ = true;
            say("ready");
        }
    }

    void drag() {
        auto* data = new QMimeData;
        // As file managers offer it: the file, and its address as text.
        const QUrl url = QUrl::fromLocalFile(file_);
        data->setUrls({url});
        data->setText(url.toString());
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        say("dragging");
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        // The drop's taker reads the data after the drag has ended here: it lives on until the
        // test ends it.
        say(done == Qt::CopyAction ? "copied" : "refused");
    }

    QString file_;
    QBackingStore store_;
    QPoint pressedAt_;
    bool pressed_ = false;
    bool dragged_ = false;
    bool shown_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) return 2;
    DragWindow window(args[5]);
    window.setFlag(Qt::FramelessWindowHint);
    window.setGeometry(args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt());
    window.show();
    QTimer::singleShot(longestRunMs, &app, &QGuiApplication::quit);
    return app.exec();
}
