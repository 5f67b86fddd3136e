#include "platform/network/AnswerCap.hpp"

#include <QNetworkReply>

#include <memory>
#include <utility>

namespace kobble::platform {
namespace {

// Qt's HTTP thread stops handing bytes on when less than the last block it read (at most 128 KB)
// is left of the buffer, so the buffer holds the bound and more than one such block besides:
// the bytes past the bound always arrive.
constexpr qint64 kPastTheBound = 256 * 1024 + 1;

} // namespace

void readNoFurtherThan(QNetworkReply& reply, qint64 limit) {
    reply.setReadBufferSize(limit + kPastTheBound);
}

void capAnswer(QNetworkReply& reply, qint64 limit, std::function<void()> tooBig) {
    readNoFurtherThan(reply, limit);
    auto over = std::make_shared<std::function<void()>>(std::move(tooBig));
    auto cut = std::make_shared<bool>(false);
    const auto refuse = [&reply, over, cut] {
        *cut = true;
        if (*over) (*over)();
        reply.abort();
    };
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &reply, [&reply, limit, cut, refuse] {
        const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
        if (!*cut && length.isValid() && length.toLongLong() > limit) refuse();
    });
    QObject::connect(&reply, &QNetworkReply::readyRead, &reply, [&reply, limit, cut, refuse] {
        if (!*cut && reply.bytesAvailable() > limit) refuse();
    });
}

} // namespace kobble::platform
