// A user's mouse on a headless mutter, through its remote desktop service on the session bus:
// mutter gives the click to whichever window it finds under the pointer, as it would a hand's.
//   RemotePointer FIFO   reads lines "X Y" from FIFO, and for each moves the pointer to X Y (the
//                        monitor's pixels) and clicks the left button there, then prints
//                        "clicked X Y"; quits when the FIFO closes. One session serves every
//                        click: mutter may drop what a device sent just before it went.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QFile>

#include <cstdio>
#include <linux/input-event-codes.h>

namespace {

const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");

bool called(QDBusInterface& target, const QString& method, const QVariantList& arguments = {}) {
    const QDBusMessage answer = target.callWithArgumentList(QDBus::Block, method, arguments);
    if (answer.type() == QDBusMessage::ErrorMessage) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(method), qPrintable(answer.errorMessage()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Say RemotePointer FIFO\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusInterface desktop(service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), service, bus);
    const QDBusReply<QDBusObjectPath> made = desktop.call(QStringLiteral("CreateSession"));
    if (!made.isValid()) {
        std::fprintf(stderr, "CreateSession: %s\n", qPrintable(made.error().message()));
        return 1;
    }
    QDBusInterface session(service, made.value().path(), service + QStringLiteral(".Session"), bus);
    // Relative motion needs no screen cast; far up and left it stops in the corner, where the
    // pointer then stands at 0 0 whatever it was before.
    if (!called(session, QStringLiteral("Start"))) return 1;
    QFile clicks(QString::fromLocal8Bit(argv[1]));
    if (!clicks.open(QIODevice::ReadOnly)) return 1;
    while (true) {
        const QList<QByteArray> words = clicks.readLine().simplified().split(' ');
        if (words.size() != 2) break;
        const double x = words[0].toDouble(), y = words[1].toDouble();
        const bool done = called(session, QStringLiteral("NotifyPointerMotionRelative"), {-100000.0, -100000.0}) &&
                          called(session, QStringLiteral("NotifyPointerMotionRelative"), {x, y}) &&
                          called(session, QStringLiteral("NotifyPointerButton"), {int(BTN_LEFT), true}) &&
                          called(session, QStringLiteral("NotifyPointerButton"), {int(BTN_LEFT), false});
        if (!done) return 1;
        std::printf("clicked %g %g\n", x, y);
        std::fflush(stdout);
    }
    return called(session, QStringLiteral("Stop")) ? 0 : 1;
}
