#include "content/catalogs/WebURL.hpp"

#include "core/codec/Json.hpp"

#include <QString>
#include <QUrl>

namespace kobble::content {

std::optional<WebURL> WebURL::parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const QUrl url(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    WebURL parsed;
    parsed.text_ = std::string(text);
    // The scheme is the text before the first colon; QUrl would hand it back lower-cased.
    if (!url.scheme().isEmpty()) parsed.scheme_ = parsed.text_.substr(0, parsed.text_.find(':'));
    parsed.host_ = url.host().toStdString();
    return parsed;
}

} // namespace kobble::content

namespace kobble::core {

Json JsonCodec<content::WebURL>::encode(const content::WebURL& url) {
    return Json(url.text());
}

content::WebURL JsonCodec<content::WebURL>::decode(const Json& j) {
    if (!j.is_string()) detail::failType("a URL string", j);
    auto url = content::WebURL::parse(j.get_ref<const std::string&>());
    if (!url) detail::fail("Invalid URL string.");
    return *std::move(url);
}

} // namespace kobble::core
