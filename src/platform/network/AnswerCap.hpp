#pragma once

#include <QtGlobal>

#include <functional>

class QNetworkReply;

namespace kobble::platform {

// Keeps Qt's HTTP thread from reading an answer further than just past `limit` bytes: the rest
// waits on the wire, not in memory, until the reply is read or aborted. To be called as soon as
// the reply is made.
void readNoFurtherThan(QNetworkReply& reply, qint64 limit);

// Refuses an answer longer than `limit` bytes while it arrives: `tooBig` runs once, then the reply
// is aborted (so a reply's finished handler, which aborting calls at once, finds it already run).
// A promised length past the bound is refused with the headers; any other is counted on each
// arrival of unread bytes, which Qt reads no further than just past the bound.
void capAnswer(QNetworkReply& reply, qint64 limit, std::function<void()> tooBig = {});

} // namespace kobble::platform
