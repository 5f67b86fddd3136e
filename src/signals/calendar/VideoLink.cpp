#include "signals/calendar/VideoLink.hpp"

#include <algorithm>
#include <array>
#include <regex>
#include <string_view>

namespace kobble::signals {

namespace {

// A link's tail runs to white space, a quote or an angle bracket, the ends of a link in text and
// markup alike; a service's domain may follow any sub-host labels.
constexpr std::string_view tail = R"([^\s"<>]+)";
constexpr std::string_view subHosts = R"((?:[a-z0-9-]+\.)*)";

template <class... Parts>
std::regex compile(Parts... parts) {
    return std::regex((std::string(parts) + ...), std::regex::ECMAScript | std::regex::icase);
}

// Tried in this order within one text.
const std::array<std::regex, 6>& meetingPatterns() {
    static const std::array<std::regex, 6> patterns{
        compile("https://", subHosts, R"(zoom\.us/)", tail),
        compile(R"(https://meet\.google\.com/[a-z0-9-]+)"),
        compile(R"(https://teams\.microsoft\.com/l/meetup-join/)", tail),
        compile(R"(https://teams\.live\.com/meet/)", tail),
        compile("https://", subHosts, R"(webex\.com/)", tail),
        compile(R"(https://facetime\.apple\.com/join)", tail),
    };
    return patterns;
}

// What a URL may hold as it stands: printable ASCII, without the characters that must be escaped.
bool isURLText(std::string_view text) {
    return std::ranges::all_of(text, [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f && std::string_view("{}|\\^`").find(c) == std::string_view::npos;
    });
}

} // namespace

std::optional<std::string> VideoLink::find(std::span<const std::optional<std::string>> texts) {
    for (const auto& text : texts) {
        if (!text) continue;
        for (const std::regex& pattern : meetingPatterns()) {
            std::smatch match;
            if (!std::regex_search(*text, match, pattern)) continue;
            std::string found = match.str();
            if (!isURLText(found)) return std::nullopt;
            return found;
        }
    }
    return std::nullopt;
}

} // namespace kobble::signals
