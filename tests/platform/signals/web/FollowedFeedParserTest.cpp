#include "platform/signals/web/feeds/FollowedFeedParser.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using signals::FollowedFeed;
using Kind = FollowedFeed::Kind;
using Skipped = FollowedFeedParser::Skipped;
using namespace Qt::StringLiterals;

TEST(FollowedFeedParser, TurnsPagesIntoTheirFeeds) {
    struct Case {
        QString line;
        std::expected<FollowedFeed, Skipped> read;
    };
    const Case cases[] = {
        {u"github.com/kobble/pet.git"_s,
         FollowedFeed{.url = "https://github.com/kobble/pet/releases.atom", .kind = Kind::release}},
        {u"Pet = https://www.github.com/kobble/pet/tree/main#readme"_s,
         FollowedFeed{
             .label = "Pet", .url = "https://github.com/kobble/pet/releases.atom", .kind = Kind::release}},
        {u"https://github.com/kobble/pet/tags.atom"_s,
         FollowedFeed{.url = "https://github.com/kobble/pet/tags.atom", .kind = Kind::release}},
        {u"https://github.com/orgs/kobble"_s, std::unexpected(Skipped::notAnAddress)},
        {u"https://github.com/kobble"_s, std::unexpected(Skipped::notAnAddress)},
        {u"https://www.youtube.com/channel/UC_x5XG1OV2P6uZZ5FSM9Ttw"_s,
         FollowedFeed{.url = "https://www.youtube.com/feeds/videos.xml?channel_id=UC_x5XG1OV2P6uZZ5FSM9Ttw",
                      .kind = Kind::video}},
        {u"https://m.youtube.com/playlist?list=PL-abc_1"_s,
         FollowedFeed{.url = "https://www.youtube.com/feeds/videos.xml?playlist_id=PL-abc_1",
                      .kind = Kind::video}},
        {u"https://youtube.com/feeds/videos.xml?channel_id=UC1"_s,
         FollowedFeed{.url = "https://youtube.com/feeds/videos.xml?channel_id=UC1", .kind = Kind::video}},
        {u"https://www.youtube.com/playlist"_s, std::unexpected(Skipped::needsChannelID)},
        {u"https://www.youtube.com/@somebody"_s, std::unexpected(Skipped::needsChannelID)},
        {u"https://www.youtube.com/watch?v=abc"_s, std::unexpected(Skipped::needsChannelID)},
        {u"Blog = https://blog.example.org/feed.xml#top"_s,
         FollowedFeed{.label = "Blog", .url = "https://blog.example.org/feed.xml", .kind = Kind::other}},
        {u"HTTP://blog.example.org/feed.xml"_s, std::unexpected(Skipped::plainHTTP)},
        {u"blog.example.org"_s, std::unexpected(Skipped::notAnAddress)},
        {u"https://localhost/feed"_s, std::unexpected(Skipped::notAnAddress)},
        {u"https://me:secret@blog.example.org/feed"_s, std::unexpected(Skipped::notAnAddress)},
    };
    for (const auto& c : cases) {
        const auto result = FollowedFeedParser::parse(c.line);
        if (c.read) {
            ASSERT_EQ(result.feeds.size(), 1u) << c.line.toStdString();
            EXPECT_EQ(result.feeds[0], *c.read) << c.line.toStdString();
        } else {
            const std::vector<FollowedFeedParser::SkippedLine> skipped{
                {c.line.toStdString(), c.read.error()}};
            EXPECT_EQ(result.skipped, skipped) << c.line.toStdString();
        }
    }
}

TEST(FollowedFeedParser, KeepsTwentyFiveDistinctFeeds) {
    QString text = u"# feeds\nhttps://a.example.org/0\n"_s;
    for (int i = 0; i < 26; ++i)
        text += u"https://a.example.org/%1\n"_s.arg(i);
    const auto result = FollowedFeedParser::parse(text);
    EXPECT_EQ(result.feeds.size(), 25u);
    const std::vector<FollowedFeedParser::SkippedLine> skipped{
        {"https://a.example.org/25", Skipped::tooMany}};
    EXPECT_EQ(result.skipped, skipped);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
