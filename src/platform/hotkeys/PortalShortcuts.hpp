#pragma once

#include "app/hotkeys/HotkeyRegistry.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kobble::platform {

// Global hot keys through the desktop portal's shortcuts (org.freedesktop.portal.GlobalShortcuts),
// for Wayland desktops, where no program may grab keys itself. The portal binds a session's
// shortcuts as a whole, and may ask the user first: the bound set is sent again, in a new session,
// on the event loop's next turn after it changes, and a combination is never reported taken (the
// desktop settles that with the user). Whether the portal bound them is known only from its answer,
// which lists the shortcuts it bound: a portal may answer success and bind none. Presses and
// releases come as the session's Activated and Deactivated signals. Main thread only.
class PortalShortcuts final : public QObject, public app::HotkeyRegistry {
    Q_OBJECT

public:
    // Asks, without waiting, whether a portal on `bus` offers shortcuts: `onAnswer` is given the
    // registry, or none, on the event loop, unless `context` is gone by then.
    static void open(QObject* context, std::function<void(std::unique_ptr<PortalShortcuts>)> onAnswer,
                     QDBusConnection bus = QDBusConnection::sessionBus());
    ~PortalShortcuts() override;

    // False only for a key the portal cannot be told of.
    bool bind(std::uint32_t id, const app::KeyCombo& combo, std::function<void()> onPress,
              std::function<void()> onRelease) override;
    void unbind(std::uint32_t id) override;

    // What the portal did with each set sent: bound some of it, or why not (a refusal, an answer
    // that bound none). Called on the event loop, after the portal's answer.
    using Bound = std::expected<void, std::string>;
    void onAnswered(std::function<void(const Bound&)> answered) { answered_ = std::move(answered); }

    // The combination as the portal names a preferred trigger ("CTRL+ALT+p"); none for a key
    // without a keysym.
    static std::optional<QString> trigger(const app::KeyCombo& combo);

private Q_SLOTS:
    void responded(const QDBusMessage& message);
    void activated(const QDBusMessage& message);
    void deactivated(const QDBusMessage& message);

private:
    struct Shortcut {
        QString trigger;
        std::function<void()> onPress;
        std::function<void()> onRelease;
    };
    enum class Step { creatingSession, binding };

    explicit PortalShortcuts(QDBusConnection bus);
    void changed();
    void startSession();
    void bindAll();
    void closeSession();
    // Calls `method` with a request of its own, whose Response moves to `next`.
    void request(const QString& method, QList<QVariant> arguments, QVariantMap options, Step next);
    const Shortcut* sessionShortcut(const QDBusMessage& message) const;
    void answer(const Bound& bound);

    QDBusConnection bus_;
    std::map<std::uint32_t, Shortcut> shortcuts_;
    bool changePending_ = false;
    std::uint64_t requests_ = 0;
    QString requestPath_;
    Step step_ = Step::creatingSession;
    QString session_;
    std::function<void(const Bound&)> answered_;
};

} // namespace kobble::platform
