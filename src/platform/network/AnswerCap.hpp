#pragma once

#include <QtGlobal>

#include <functional>

class QNetworkReply;

namespace kobble::platform {

// Refuses an answer longer than `limit` bytes while it arrives: `tooBig` runs once, then the reply
// is aborted (so a reply's finished handler, which aborting calls at once, finds it already run).
// Counted on each arrival of unread bytes: Qt holds back progress signals that come close
// together, and a burst would otherwise wait in memory until the reply finished.
void capAnswer(QNetworkReply& reply, qint64 limit, std::function<void()> tooBig = {});

} // namespace kobble::platform
