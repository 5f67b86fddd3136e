// A second program on the test's X display, owning or reading the clipboard as another
// application would.
//   ClipboardPeer copy [--concealed] TEXT   owns the clipboard until its standard input closes
//   ClipboardPeer read                      prints the clipboard's text and whether it is concealed
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {
constexpr const char* concealedType = "x-kde-passwordManagerHint";
constexpr int longestRunMs = 60'000;
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args[1] == "read") {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        const bool concealed = data && data->hasFormat(concealedType);
        std::printf("%s\n%s", concealed ? "concealed" : "plain", data ? data->text().toUtf8().constData() : "");
        return 0;
    }
    if (args.size() < 3 || args[1] != "copy") return 2;
    const bool concealed = args.size() >= 4 && args[2] == "--concealed";
    auto* data = new QMimeData;
    data->setText(args.back());
    if (concealed) data->setData(concealedType, "secret");
    QGuiApplication::clipboard()->setMimeData(data);
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) app.quit();
    });
    QTimer::singleShot(longestRunMs, &app, &QGuiApplication::quit);
    return app.exec();
}
