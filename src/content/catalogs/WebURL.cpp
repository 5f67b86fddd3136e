#include "content/catalogs/WebURL.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Url.hpp"

namespace kobble::content {

std::optional<WebURL> WebURL::parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto url = core::Url::read(text);
    if (!url) return std::nullopt;
    WebURL parsed;
    parsed.text_ = std::string(text);
    // The scheme as written; the reader hands it back lower-cased.
    if (!url->scheme.empty()) parsed.scheme_ = parsed.text_.substr(0, parsed.text_.find(':'));
    // An IP literal's host is the address inside its brackets.
    parsed.host_ = url->host.starts_with('[') ? url->host.substr(1, url->host.size() - 2) : url->host;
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
