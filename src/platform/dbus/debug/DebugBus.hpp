#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>

namespace kobble::core::debug {
class DebugVerbs;
}

namespace kobble::platform {

// The development verbs (`kobble debug VERB ...`) on the session bus, in an object of their own
// that only the tests' build offers. A verb's refusal comes back as InvalidArgs with its sentence;
// the reply to a verb that answers later waits for it.
class DebugBus final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.kobble.Kobble.Debug")

public:
    static constexpr const char* interfaceName = "app.kobble.Kobble.Debug";
    static constexpr const char* objectPath = "/app/kobble/Kobble/Debug";
    // Far more than any verb takes; a longer call is refused before a verb reads it.
    static constexpr int mostWords = 32;
    static constexpr int longestWord = 256;

    explicit DebugBus(const core::debug::DebugVerbs& verbs, QObject* parent = nullptr);
    bool registerOn(QDBusConnection bus);

public Q_SLOTS:
    // The verb and its words; answers the verb's sentence.
    Q_SCRIPTABLE QString Run(const QStringList& words);

private:
    void refuse(const QString& message);

    const core::debug::DebugVerbs& verbs_;
};

} // namespace kobble::platform
