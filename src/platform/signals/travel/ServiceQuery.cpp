#include "platform/signals/travel/ServiceQuery.hpp"

#include <QUrl>
#include <QUrlQuery>

namespace kobble::platform {

std::optional<std::string> withQuery(const std::string& endpoint, const QueryItems& items) {
    QUrl url(QString::fromStdString(endpoint), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "https" && url.scheme() != "http"))
        return std::nullopt;
    QUrlQuery query;
    for (const auto& [key, value] : items) {
        // Every sign that could end the value or start another item is written percent-encoded.
        query.addQueryItem(QString::fromStdString(key),
                           QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(value), ",-")));
    }
    url.setQuery(query);
    if (!url.isValid()) return std::nullopt;
    return url.toString(QUrl::FullyEncoded).toStdString();
}

} // namespace kobble::platform
