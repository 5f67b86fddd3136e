#pragma once

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QObject>

namespace kobble::platform {

// Runs `onAnswer` with the answer to `call` (a reply or an error) on `context`'s thread, unless
// `context` is gone by then. Desktop services are asked this way so that none can hang the app.
template <class OnAnswer>
void whenAnswered(QObject* context, const QDBusPendingCall& call, OnAnswer onAnswer) {
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, onAnswer] {
        watcher->deleteLater();
        onAnswer(watcher->reply());
    });
}

// Whether `answer` is a reply carrying at least one value.
inline bool repliedWithValue(const QDBusMessage& answer) {
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty();
}

} // namespace kobble::platform
