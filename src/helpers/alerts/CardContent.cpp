#include "helpers/alerts/CardContent.hpp"

#include "content/text/TextMeasure.hpp"
#include "core/codec/Json.hpp"

namespace kobble::helpers {

std::optional<std::string> CardContent::bannerText() const {
    // A banner flies across the screen: longer texts would not be read in time.
    constexpr std::int64_t longestBanner = 34;
    if (tag && !tag->empty()) return tag;
    std::string text = body.empty() ? title : title + " \u00B7 " + body;
    if (content::graphemeCount(text, longestBanner + 1) > longestBanner) return std::nullopt;
    return text;
}

} // namespace kobble::helpers

KOBBLE_CODEC_DEFINE(kobble::helpers::CardAction);
KOBBLE_CODEC_DEFINE(kobble::helpers::CardContent);
