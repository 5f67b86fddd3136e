#pragma once

#include "app/services/shell/FileChooser.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <map>

namespace kobble::platform {

// Files and folders chosen through the desktop portal's chooser (org.freedesktop.portal.FileChooser):
// OpenFile for a folder or a file, SaveFile for a file to write. Each ask is a portal request that
// answers later with its Response signal: 0 gives the chosen place, 1 (the user cancelled) and 2
// (the chooser went away) give none. Responses are taken only from the portal and only on the
// request's own path. Without a portal on the bus every ask is unavailable. Main thread only.
class PortalFileChooser final : public QObject, public app::FileChooser {
    Q_OBJECT

public:
    explicit PortalFileChooser(QDBusConnection bus = QDBusConnection::sessionBus());
    ~PortalFileChooser() override;

    void choose(const app::FileAsk& ask, std::function<void(app::FileChosen)> done) override;

    // The local path of the first "file:" URI among a Response's results; none without one.
    static std::optional<std::string> chosenPath(const QVariantMap& results);

private Q_SLOTS:
    void responded(const QDBusMessage& message);

private:
    // Listens for the Response on `path` from now on.
    void listen(const QString& path, std::uint64_t ask);
    void finish(std::uint64_t ask, app::FileChosen chosen);

    struct Pending {
        std::function<void(app::FileChosen)> done;
        std::vector<QString> paths; // the request's path as foreseen and as the portal named it
    };

    QDBusConnection bus_;
    std::map<std::uint64_t, Pending> pending_;
    std::uint64_t asks_ = 0;
};

} // namespace kobble::platform
