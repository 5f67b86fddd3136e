/*
 * Learns where this process's own windows are by having kwin run a small script that reports them
 * over D-Bus. The constructor exports this object and asks who owns kwin's name; load() then
 * writes the script, has kwin load it and starts it. From there the script calls frames() with the
 * whole list at each change, framesIn() parses it, and read() answers from the last list accepted.
 */
#include "platform/wayland/KwinWindows.hpp"

#include "core/Log.hpp"
#include "platform/dbus/NameOwner.hpp"
#include "platform/dbus/WhenAnswered.hpp"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <charconv>

namespace kobble::platform {

namespace {

const QString kwinService = QStringLiteral("org.kde.KWin");
const QString scripting = QStringLiteral("org.kde.kwin.Scripting");

QDBusMessage scriptingCall(const QString& method) {
    return QDBusMessage::createMethodCall(kwinService, QStringLiteral("/Scripting"), scripting, method);
}

} // namespace

KwinWindows::KwinWindows(std::uint32_t ownProcess, QDBusConnection bus)
    : ownProcess_(ownProcess), bus_(std::move(bus)),
      pluginName_(QStringLiteral("kobble-own-windows-%1").arg(ownProcess)) {
    // Exported before the script is loaded, so that its first report finds the object. Without a
    // bus or the object, read() answers with no windows.
    if (!bus_.isConnected() || !bus_.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots)) return;
    askNameOwner(this, bus_, kwinService, [this](const QString& owner) { load(owner); });
}

KwinWindows::~KwinWindows() {
    // Set only once the script file is written, so kwin is not asked to unload a script it was
    // never offered.
    if (!kwin_.isEmpty()) {
        QDBusMessage unload = scriptingCall(QStringLiteral("unloadScript"));
        unload << pluginName_;
        bus_.send(unload);
    }
    if (!scriptFile_.isEmpty()) QFile::remove(scriptFile_);
    bus_.unregisterObject(objectPath);
}

// The script goes where only this user reads, and runs once kwin has loaded it.
void KwinWindows::load(const QString& kwin) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) return;
    const QString file = QDir(folder).filePath(pluginName_ + QStringLiteral(".js"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(script(ownProcess_, bus_.baseService()).toUtf8()) < 0) {
        core::log(core::LogLevel::info, "stage", "kwin's script for Kobble's own windows could not be written");
        return;
    }
    // Closed first, since text may still sit in the file's buffer when kwin is told to read it.
    out.close();
    // Has to be set before the script starts: frames() turns every report away while it is empty.
    kwin_ = kwin;
    scriptFile_ = file;
    QDBusMessage loading = scriptingCall(QStringLiteral("loadScript"));
    loading << file << pluginName_;
    whenAnswered(this, bus_.asyncCall(loading), [this](const QDBusMessage& answer) {
        if (!repliedWithValue(answer)) return;
        whenAnswered(this, bus_.asyncCall(scriptingCall(QStringLiteral("start"))), [](const QDBusMessage&) {});
    });
}

// The script reports to the connection's own bus name. A removed window is passed to report() and
// skipped, in case the list still holds it. Two windows give "0,0,800,600;10,20,300,200", and none
// gives an empty text.
QString KwinWindows::script(std::uint32_t ownProcess, const QString& service) {
    return QStringLiteral(R"(var own = %1;
function report(gone) {
  var frames = [];
  var windows = workspace.clientList();
  for (var i = 0; i < windows.length; ++i) {
    var w = windows[i];
    // The overlays are this process's too: kwin moves none of them.
    if (w === gone || w.pid !== own || w.minimized || !w.moveable) continue;
    var f = w.frameGeometry;
    frames.push([f.x, f.y, f.width, f.height].join(","));
  }
  callDBus("%2", "%3", "app.kobble.KwinWindows", "frames", frames.join(";"));
}
function follow(w) {
  w.frameGeometryChanged.connect(function () { report(); });
  w.minimizedChanged.connect(function () { report(); });
}
var shown = workspace.clientList();
for (var i = 0; i < shown.length; ++i) follow(shown[i]);
workspace.clientAdded.connect(function (w) { follow(w); report(); });
workspace.clientRemoved.connect(function (w) { report(w); });
report();
)")
        .arg(ownProcess)
        .arg(service, QString::fromLatin1(objectPath));
}

// One bad frame refuses the whole text, while an empty text is a valid list of no windows. A
// closing ";" is accepted.
std::optional<std::vector<QRectF>> KwinWindows::framesIn(std::string_view said) {
    std::vector<QRectF> frames;
    while (!said.empty()) {
        const auto end = said.find(';');
        const std::string_view one = said.substr(0, end);
        double values[4]{};
        const char* at = one.data();
        const char* const last = one.data() + one.size();
        for (int i = 0; i < 4; ++i) {
            const auto [next, error] = std::from_chars(at, last, values[i]);
            // The first three numbers need a comma after them, so "1,2,3" fails at the third.
            if (error != std::errc() || (i < 3 && (next == last || *next != ','))) return std::nullopt;
            at = i < 3 ? next + 1 : next;
        }
        // Anything after the fourth number, as in "1,2,3,4,5", is refused, and so is a frame
        // without width or height.
        if (at != last || values[2] <= 0 || values[3] <= 0) return std::nullopt;
        frames.emplace_back(values[0], values[1], values[2], values[3]);
        said = end == std::string_view::npos ? std::string_view() : said.substr(end + 1);
    }
    return frames;
}

void KwinWindows::frames(const QString& said) {
    // Anyone on the bus may call: only kwin's own word is taken.
    if (kwin_.isEmpty() || message().service() != kwin_) return;
    auto told = framesIn(said.toStdString());
    // A text that does not parse leaves the last good frames standing.
    if (!told) return;
    frames_ = std::move(*told);
    // Called after the new frames are in place, so the follower can call read() from within it.
    if (changed_) changed_();
}

void KwinWindows::read(Answer answer) {
    std::vector<stage::WindowInfo> windows;
    for (const QRectF& frame : frames_) windows.push_back({.frame = frame, .own = true});
    // Answered before read() returns, without asking kwin.
    answer(std::move(windows));
}

bool KwinWindows::followChanges(std::function<void()> changed) {
    // One follower is kept: a later call replaces the earlier one.
    changed_ = std::move(changed);
    return true;
}

} // namespace kobble::platform
