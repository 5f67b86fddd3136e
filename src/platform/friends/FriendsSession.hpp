#pragma once

#include "core/Completion.hpp"
#include "friends/client/HttpAnswer.hpp"
#include "friends/client/Reach.hpp"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QSslCertificate>
#include <cstddef>
#include <expected>

namespace kobble::platform::friends {

// One request of the friends client: its method ("GET" when empty) and the request itself, with
// its URL, header fields and time-out.
struct FriendsRequest {
    QByteArray method;
    QNetworkRequest request;
};

// The HTTP session of one friends client: its own QNetworkAccessManager on the thread that made
// it (which runs a Qt event loop), one attempt per request, no redirect followed, cookies neither
// sent nor kept, each request cut off at the session's deadline.
// An answer is read whole within its bound; past the bound it is refused as soon as its size is
// known, and handed on unread.
class FriendsSession {
public:
    struct Options {
        QList<QSslCertificate> trusted; // authorities trusted besides the system's, for this session only
        // How long one request may take in all, however its bytes trickle in; 0: no bound.
        int deadlineMs = static_cast<int>(kobble::friends::requestDeadlineSeconds * 1000);
    };
    using Done = core::Completion<kobble::friends::HttpAnswer, kobble::friends::TransportFailure>;

    FriendsSession();
    explicit FriendsSession(Options options);
    ~FriendsSession();
    FriendsSession(const FriendsSession&) = delete;
    FriendsSession& operator=(const FriendsSession&) = delete;

    // May be called from any thread; `done` runs once, on the session's thread. A success status
    // bounds the body by `replyLimit`, any other by the problem body's bound.
    void run(FriendsRequest request, QByteArray body, std::size_t replyLimit, Done done);

private:
    void start(const FriendsRequest& request, const QByteArray& body, std::size_t replyLimit, Done done);

    // Declared first, destroyed last: requests handed over after it is gone are dropped.
    QObject thread_;
    QNetworkAccessManager network_;
    Options options_;
};

} // namespace kobble::platform::friends
