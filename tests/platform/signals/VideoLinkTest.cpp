/*
 * Checks which link VideoLink::find picks from a list of optional texts, one table row per rule.
 * The texts are taken in order and the first with a meeting link decides; within one text the
 * service ranks before the position. The rows also settle where a link ends and which schemes,
 * hosts and paths count, and a found link comes back as it was written, capitals included.
 */
#include "platform/signals/calendar/VideoLink.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using Texts = std::vector<std::optional<std::string>>;

// An empty link means that nothing may be found, so a row can fail by finding too much as well as
// too little.
struct LinkCase {
    const char* what;
    Texts texts;
    std::optional<std::string> link;
};

TEST(VideoLink, FindsTheFirstMeetingLinkByTextThenService) {
    const LinkCase cases[] = {
        {"nothing to search", {}, std::nullopt},
        {"only absent texts", {std::nullopt, std::nullopt}, std::nullopt},
        {"a later text's Webex link",
         {"Room 4", "Dial in: https://acme.webex.com/meet/ana"},
         "https://acme.webex.com/meet/ana"},
        {"Zoom wins over an earlier Meet link within a text",
         {"https://meet.google.com/abc-defg-hij or https://us02web.zoom.us/j/123"},
         "https://us02web.zoom.us/j/123"},
        {"the URL field wins over the notes",
         {"https://meet.google.com/aaa-bbbb-ccc", std::nullopt, "https://zoom.us/j/9"},
         "https://meet.google.com/aaa-bbbb-ccc"},
        {"a Meet code ends before a query", {"https://meet.google.com/abc-defg-hij?authuser=1"},
         "https://meet.google.com/abc-defg-hij"},
        {"a full stop ending a sentence is kept", {"Join https://zoom.us/j/42."}, "https://zoom.us/j/42."},
        {"a quote or angle bracket ends a link", {R"(<a href="https://zoom.us/j/42">x</a>)"}, "https://zoom.us/j/42"},
        {"a scheme in capitals", {"HTTPS://MEET.GOOGLE.COM/abc-defg-hij"}, "HTTPS://MEET.GOOGLE.COM/abc-defg-hij"},
        {"plain http never", {"http://zoom.us/j/42"}, std::nullopt},
        {"Teams needs its meeting path", {"https://teams.microsoft.com/l/channel/19"}, std::nullopt},
        {"Teams meeting", {"https://teams.microsoft.com/l/meetup-join/19%3ameeting"},
         "https://teams.microsoft.com/l/meetup-join/19%3ameeting"},
        {"Teams personal", {"https://teams.live.com/meet/9381"}, "https://teams.live.com/meet/9381"},
        {"FaceTime", {"https://facetime.apple.com/join#v=1&p=abc"}, "https://facetime.apple.com/join#v=1&p=abc"},
        {"a look-alike host", {"https://zoom.us.evil.example/j/1"}, std::nullopt},
    };
    // EXPECT keeps the loop going after a mismatch, so one run reports all failing rows, each by
    // its name.
    for (const LinkCase& c : cases) EXPECT_EQ(VideoLink::find(c.texts), c.link) << c.what;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
