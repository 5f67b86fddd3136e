#pragma once

#include "stage/desktop/WindowList.hpp"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace kobble::platform {

// This program's own windows where kwin placed them. kwin tells a Wayland client nowhere its
// windows are, but runs scripts given on its bus: one, loaded once kwin's owner on the bus is known,
// sends back the frames of this process's shown windows whenever one comes, goes, moves, is
// resized, minimized or shown again. Only kwin's own connection is heard. Without kwin it tells
// no windows. Main thread only.
class KwinWindows final : public QObject, public stage::WindowList, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.kobble.KwinWindows")

public:
    static constexpr const char* objectPath = "/app/kobble/KwinWindows";

    KwinWindows(std::uint32_t ownProcess, QDBusConnection bus = QDBusConnection::sessionBus());
    ~KwinWindows() override;

    void read(Answer answer) override;
    bool followChanges(std::function<void()> changed) override;

    // The script kwin runs, which calls `service` back at `objectPath`.
    static QString script(std::uint32_t ownProcess, const QString& service);
    // The frames as the script sends them ("x,y,width,height" each, ";" between); none where the
    // text is not that.
    static std::optional<std::vector<QRectF>> framesIn(std::string_view said);

public Q_SLOTS:
    // Called by kwin's script.
    Q_SCRIPTABLE void frames(const QString& said);

private:
    void load(const QString& kwin);

    std::uint32_t ownProcess_;
    QDBusConnection bus_;
    QString kwin_;        // kwin's connection, once known
    QString scriptFile_;  // where the script was written for kwin to read
    QString pluginName_;  // what kwin knows the script by
    std::vector<QRectF> frames_;
    std::function<void()> changed_;
};

} // namespace kobble::platform
