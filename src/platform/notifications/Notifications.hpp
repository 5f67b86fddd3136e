#pragma once

#include <QDBusConnection>
#include <QDBusError>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>

namespace kobble::platform {

class NotificationActions;

// Desktop notifications through org.freedesktop.Notifications: alerts and household news shown at
// once, silently; reminders (NotificationSchedule) later, with the desktop's sound. Errors (no notification server, a refused call) are ignored: a notification is a
// courtesy, never something the caller waits for.
class Notifications {
public:
    // Longer texts are cut at whole characters and end in an ellipsis: notification bubbles are
    // small, and a text from outside must not fill the screen.
    static constexpr qsizetype maxTitleCharacters = 100;
    static constexpr qsizetype maxBodyCharacters = 400;

    explicit Notifications(QDBusConnection bus = QDBusConnection::sessionBus());
    ~Notifications();

    enum class Sound { silent, standard };

    void post(std::string_view title, std::string_view body) { post(title, body, Sound::silent, {}); }
    // `shown` gets the server's id of the notification once it is up; never when the server refused.
    void post(std::string_view title, std::string_view body, Sound sound, std::function<void(uint)> shown);
    // Shown at once and silently with one action, `action` its label, which the server also takes
    // for a click on the bubble: `chosen` runs when the user picks it, at most once.
    void post(std::string_view title, std::string_view body, std::string_view action,
              std::function<void()> chosen);
    // Takes a shown notification off the screen.
    void close(uint serverId);

    // The summary as the server takes it: plain text, cut to length.
    static QString summaryText(std::string_view title);
    // The body as the server takes it: servers may read it as markup, so "&", "<" and ">" are
    // escaped after the cut and a text can neither inject links or images nor break the bubble.
    static QString bodyText(std::string_view body);

private:
    void notify(std::string_view title, std::string_view body, Sound sound, const QStringList& actions,
                std::function<void(uint)> shown);
    static void tellNoServer(const QDBusError& error, bool& said);

    QDBusConnection bus_;
    std::unique_ptr<NotificationActions> actions_; // made with the first action offered
    // Whether the log heard that no server answers; kept by the calls still waiting for theirs.
    std::shared_ptr<bool> saidNoServer_ = std::make_shared<bool>(false);
};

} // namespace kobble::platform
