/*
 * Passes a list of words from the bus to the debug verbs and sends back the verb's sentence or its
 * refusal, after checking the list's size.
 */
#include "platform/dbus/debug/DebugBus.hpp"

#include "core/debug/DebugVerbs.hpp"

#include <QDBusError>
#include <QDBusMessage>

#include <algorithm>

namespace kobble::platform {

// The verbs are held by reference and must outlive this object.
DebugBus::DebugBus(const core::debug::DebugVerbs& verbs, QObject* parent) : QObject(parent), verbs_(verbs) {}

bool DebugBus::registerOn(QDBusConnection bus) {
    return bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots);
}

void DebugBus::refuse(const QString& message) {
    if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, message);
}

QString DebugBus::Run(const QStringList& words) {
    const auto tooLong = [](const QString& word) { return word.size() > longestWord; };
    // Both limits are inclusive: 32 words of 256 UTF-16 units pass, while a 33rd word or a 257th
    // unit refuses the call before anything is converted.
    if (words.size() > mostWords || std::ranges::any_of(words, tooLong)) {
        refuse(QStringLiteral("Too many or too long words for a debug verb."));
        return {};
    }
    core::debug::DebugWords said;
    for (const QString& word : words) said.push_back(word.toStdString());
    // A direct call has no reply to delay, so it takes the verb's immediate answer; a refusal
    // becomes an empty string.
    if (!calledFromDBus()) {
        const auto answer = verbs_.run(said);
        return answer ? QString::fromStdString(*answer) : QString();
    }
    // A verb may answer once its work has ended; the reply waits for it, and needs nothing of
    // this object by then.
    setDelayedReply(true);
    verbs_.run(said, [call = message(), bus = connection()](const core::debug::DebugAnswer& answer) {
        bus.send(answer ? call.createReply(QString::fromStdString(*answer))
                        : call.createErrorReply(QDBusError::InvalidArgs, QString::fromStdString(answer.error())));
    });
    return {};
}

} // namespace kobble::platform
