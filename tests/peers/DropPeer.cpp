// A second program on the test's X display with a window that takes drops, as another
// application would.
//   DropPeer X Y WIDTH HEIGHT   shows the window; prints "ready" once it is on screen, "over" the
//                               first time a drag moves over it, then, at the drop, "dropped",
//                               "concealed" or "plain", and the text or the files' paths; then quits
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <cstdio>

namespace {

constexpr const char* concealedType = "x-kde-passwordManagerHint";
constexpr int longestRunMs = 60'000;

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class DropWindow final : public QWindow {
protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::Expose:
            if (isExposed() && !shown_) {
                shown_ = true;
                say("ready");
            }
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* move = static_cast<QDragMoveEvent*>(event);
            move->setDropAction(Qt::CopyAction);
            move->accept();
            if (!over_) {
                over_ = true;
                say("over");
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QMimeData* data = drop->mimeData();
            say("dropped");
            say(data->hasFormat(concealedType) ? "concealed" : "plain");
            if (data->hasUrls()) {
                for (const QUrl& url : data->urls()) say(url.toLocalFile());
            } else {
                say(data->text());
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            QTimer::singleShot(0, qApp, &QGuiApplication::quit);
            return true;
        }
        default: break;
        }
        return QWindow::event(event);
    }

private:
    bool shown_ = false;
    bool over_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) return 2;
    DropWindow window;
    window.setFlag(Qt::FramelessWindowHint);
    window.setGeometry(args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt());
    window.show();
    QTimer::singleShot(longestRunMs, &app, &QGuiApplication::quit);
    return app.exec();
}
