#include "signals/calendar/VideoLink.hpp"

#include "core/text/Ascii.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace kobble::signals {

namespace {

// What may follow a meeting service's host: a link tail runs to white space, a quote or an angle
// bracket (the ends of a link in text and markup alike); a meeting code is letters, digits and
// hyphens.
enum class Tail { link, code };

struct MeetingHost {
    std::string_view host;
    bool subHosts; // any number of labels ("us02web.") may come before the host
    std::string_view path;
    Tail tail;
};

// Tried in this order within one text: Zoom, Google Meet, Teams for work and school, Teams for
// home, Webex, FaceTime.
constexpr std::array<MeetingHost, 6> meetingHosts{{
    {"zoom.us", true, "/", Tail::link},
    {"meet.google.com", false, "/", Tail::code},
    {"teams.microsoft.com", false, "/l/meetup-join/", Tail::link},
    {"teams.live.com", false, "/meet/", Tail::link},
    {"webex.com", true, "/", Tail::link},
    {"facetime.apple.com", false, "/join", Tail::link},
}};

constexpr std::string_view scheme = "https://";

bool isLabelChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
}

bool endsLinkTail(char c) {
    return std::string_view(" \t\n\v\f\r\"<>").find(c) != std::string_view::npos;
}

// The host as written is the service's, or one of its sub-hosts when those count.
bool isHostOf(std::string_view written, const MeetingHost& meeting) {
    if (core::sameIgnoringAsciiCase(written, meeting.host)) return true;
    if (!meeting.subHosts || written.size() <= meeting.host.size() + 1) return false;
    const std::string_view labels = written.substr(0, written.size() - meeting.host.size() - 1);
    if (written[labels.size()] != '.' ||
        !core::sameIgnoringAsciiCase(written.substr(labels.size() + 1), meeting.host))
        return false;
    // Every label before the host holds at least one character.
    return labels.front() != '.' && labels.back() != '.' && !labels.contains("..");
}

// Where the link whose host starts at `at` (just after its scheme) ends, or 0 when there is none.
std::size_t linkEnd(std::string_view text, std::size_t at, const MeetingHost& meeting) {
    std::size_t end = at;
    while (end < text.size() && (isLabelChar(text[end]) || text[end] == '.'))
        ++end;
    if (!isHostOf(text.substr(at, end - at), meeting)) return 0;
    if (!core::sameIgnoringAsciiCase(text.substr(end, meeting.path.size()), meeting.path)) return 0;
    const std::size_t tailStart = end + meeting.path.size();
    std::size_t tailEnd = tailStart;
    while (tailEnd < text.size() &&
           (meeting.tail == Tail::code ? isLabelChar(text[tailEnd]) : !endsLinkTail(text[tailEnd])))
        ++tailEnd;
    return tailEnd > tailStart ? tailEnd : 0;
}

// The leftmost link of this service in the text.
std::optional<std::string_view> leftmostLink(std::string_view text, const MeetingHost& meeting) {
    for (std::size_t at = 0; at + scheme.size() <= text.size(); ++at) {
        if (!core::sameIgnoringAsciiCase(text.substr(at, scheme.size()), scheme)) continue;
        if (const std::size_t end = linkEnd(text, at + scheme.size(), meeting))
            return text.substr(at, end - at);
    }
    return std::nullopt;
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
        for (const MeetingHost& meeting : meetingHosts) {
            const auto link = leftmostLink(*text, meeting);
            if (!link) continue;
            if (!isURLText(*link)) return std::nullopt;
            return std::string(*link);
        }
    }
    return std::nullopt;
}

} // namespace kobble::signals
