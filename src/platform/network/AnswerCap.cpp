#include "platform/network/AnswerCap.hpp"

#include <QNetworkReply>

#include <memory>
#include <utility>

namespace kobble::platform {

void capAnswer(QNetworkReply& reply, qint64 limit, std::function<void()> tooBig) {
    auto over = std::make_shared<std::function<void()>>(std::move(tooBig));
    auto cut = std::make_shared<bool>(false);
    QObject::connect(&reply, &QNetworkReply::readyRead, &reply, [&reply, limit, over, cut] {
        if (*cut || reply.bytesAvailable() <= limit) return;
        *cut = true;
        if (*over) (*over)();
        reply.abort();
    });
}

} // namespace kobble::platform
