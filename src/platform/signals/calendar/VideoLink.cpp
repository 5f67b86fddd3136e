/*
 * Searches an event's texts for a meeting link by running a fixed list of regular expressions over
 * each of them. The outer loop walks the texts and the inner one the services, so an earlier text
 * wins whatever service it names, and within one text the list order decides, not where a link
 * stands. The first match ends the search, even when QUrl then rejects it.
 */
#include "platform/signals/calendar/VideoLink.hpp"

#include <QUrl>

#include <array>
#include <regex>

namespace kobble::platform {
namespace {

// The rest of a link: anything up to white space, a double quote or an angle bracket.
#define KOBBLE_LINK_TAIL R"([^\s"<>]+)"
// Any number of host labels, each closed by its dot: "zoom.us" and "eu.zoom.us" both match,
// "notzoom.us" does not.
#define KOBBLE_SUBHOSTS R"((?:[a-z0-9-]+\.)*)"

const std::array<std::regex, 6>& meetingPatterns() {
    constexpr auto flags = std::regex::ECMAScript | std::regex::icase | std::regex::optimize;
    // Compiled once, on the first call, because building a regex costs far more than running it
    // over a short text.
    static const std::array<std::regex, 6> patterns{
        std::regex("https://" KOBBLE_SUBHOSTS R"(zoom\.us/)" KOBBLE_LINK_TAIL, flags),
        std::regex(R"(https://meet\.google\.com/[a-z0-9-]+)", flags),
        std::regex(R"(https://teams\.microsoft\.com/l/meetup-join/)" KOBBLE_LINK_TAIL, flags),
        std::regex(R"(https://teams\.live\.com/meet/)" KOBBLE_LINK_TAIL, flags),
        std::regex("https://" KOBBLE_SUBHOSTS R"(webex\.com/)" KOBBLE_LINK_TAIL, flags),
        std::regex(R"(https://facetime\.apple\.com/join)" KOBBLE_LINK_TAIL, flags),
    };
    return patterns;
}

#undef KOBBLE_LINK_TAIL
#undef KOBBLE_SUBHOSTS

} // namespace

std::optional<std::string> VideoLink::find(const std::vector<std::optional<std::string>>& texts) {
    for (const auto& text : texts) {
        if (!text) continue;
        for (const std::regex& pattern : meetingPatterns()) {
            std::smatch match;
            if (!std::regex_search(*text, match, pattern)) continue;
            const std::string link = match.str();
            if (!QUrl(QString::fromStdString(link), QUrl::StrictMode).isValid()) return std::nullopt;
            return link;
        }
    }
    return std::nullopt;
}

} // namespace kobble::platform
