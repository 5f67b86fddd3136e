/*
 * Turns typed option text into feed addresses, or into the reason a line cannot be one. An address
 * is first completed to https, checked and stripped of its fragment. Its host then picks the
 * branch: code hosts go to releaseFeed, video hosts to videoFeed, and other hosts are taken as
 * feeds themselves. An accepted address ends in feedAt, which makes the record. Nothing is fetched
 * here, so an accepted address need not lead to a real feed.
 */
#include "platform/signals/web/feeds/FollowedFeedParser.hpp"

#include "platform/signals/web/OptionLines.hpp"

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace kobble::platform {
namespace {

using namespace Qt::StringLiterals;
using signals::FollowedFeed;
using FeedSkip = FollowedFeedParser::Skipped;

constexpr qsizetype longestAddress = 2048;
constexpr qsizetype longestRepositoryPart = 100;

const QStringList codeHosts{u"github.com"_s, u"www.github.com"_s};
const QStringList videoHosts{u"youtube.com"_s, u"www.youtube.com"_s, u"m.youtube.com"_s};
const QStringList notOwners{u"orgs"_s, u"users"_s, u"settings"_s, u"marketplace"_s, u"topics"_s};

// Lets through ASCII letters, digits, '-' and '_'. The bound of 128 is needed because
// isLetterOrNumber also accepts letters such as é. Empty text fails, so a playlist address without
// a list value is refused.
bool isIdText(QStringView text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_') return false;
    return true;
}

std::expected<FollowedFeed, FeedSkip> feedAt(const std::optional<QString>& label, const QUrl& url,
                                             FollowedFeed::Kind kind) {
    // Built addresses are checked here too: releaseFeed parses its own strictly, so path parts
    // that make a malformed one end as notAnAddress.
    if (!url.isValid()) return std::unexpected(FeedSkip::notAnAddress);
    return FollowedFeed{.label = label ? std::optional(label->toStdString()) : std::nullopt,
                        .url = url.toString(QUrl::FullyEncoded).toStdString(),
                        .kind = kind};
}

std::expected<FollowedFeed, FeedSkip> releaseFeed(const std::optional<QString>& label, const QUrl& url,
                                                  const QStringList& segments) {
    // An address that already names a feed file is kept, before owner and repository are looked
    // at.
    if (url.path().endsWith(u".atom") || url.path().endsWith(u".rss"))
        return feedAt(label, url, FollowedFeed::Kind::release);
    // The size test comes first because the others index the list. Parts after the second are
    // ignored: /owner/repo.git/issues gives /owner/repo/releases.atom.
    if (segments.size() < 2 || segments[0].size() > longestRepositoryPart ||
        segments[1].size() > longestRepositoryPart || notOwners.contains(segments[0]))
        return std::unexpected(FeedSkip::notAnAddress);
    QString repository = segments[1];
    if (repository.endsWith(u".git")) repository.chop(4);
    const QUrl feed(u"https://github.com/"_s + segments[0] + u'/' + repository + u"/releases.atom"_s,
                    QUrl::StrictMode);
    return feedAt(label, feed, FollowedFeed::Kind::release);
}

std::expected<FollowedFeed, FeedSkip> videoFeed(const std::optional<QString>& label, const QUrl& url,
                                                const QStringList& segments) {
    if (url.path() == u"/feeds/videos.xml") return feedAt(label, url, FollowedFeed::Kind::video);
    QString key;
    QString value;
    // /channel/abc gives channel_id=abc and /playlist?list=abc gives playlist_id=abc. A handle
    // such as /@name matches neither and is refused with needsChannelID.
    if (segments.size() >= 2 && segments[0] == u"channel" && isIdText(segments[1])) {
        key = u"channel_id"_s;
        value = segments[1];
    } else if (!segments.isEmpty() && segments[0] == u"playlist" &&
               isIdText(QUrlQuery(url).queryItemValue(u"list"_s))) {
        key = u"playlist_id"_s;
        value = QUrlQuery(url).queryItemValue(u"list"_s);
    } else {
        return std::unexpected(FeedSkip::needsChannelID);
    }
    QUrl feed(u"https://www.youtube.com/feeds/videos.xml"_s);
    QUrlQuery query;
    query.addQueryItem(key, value);
    feed.setQuery(query);
    return feedAt(label, feed, FollowedFeed::Kind::video);
}

} // namespace

FollowedFeedParser::Result FollowedFeedParser::parse(QStringView text) {
    Result result;
    readOptionText(text, maxFeeds, FeedSkip::tooMany, &FollowedFeedParser::feed, result.feeds,
                   result.skipped);
    return result;
}

std::expected<FollowedFeed, FeedSkip> FollowedFeedParser::feed(const std::optional<QString>& label,
                                                               QStringView address) {
    // Tested before the general check, which would also refuse http but with the less telling
    // notAnAddress.
    if (address.toString().toLower().startsWith(u"http://")) return std::unexpected(FeedSkip::plainHTTP);
    QString typed = address.toString();
    // A typed host and path ("github.com/owner/repo") means its https address.
    if (!typed.contains(u"://") && typed.contains(u'.') && typed.contains(u'/') && !typed.contains(u' '))
        typed.prepend(u"https://"_s);
    QUrl url(typed, QUrl::StrictMode);
    const QString host = url.host().toLower();
    if (!typed.toLower().startsWith(u"https://") || typed.size() > longestAddress || !url.isValid() ||
        !host.contains(u'.') || !url.userInfo().isEmpty())
        return std::unexpected(FeedSkip::notAnAddress);
    // Addresses that differ only after '#' become the same feed address.
    url = url.adjusted(QUrl::RemoveFragment);
    const QStringList segments = url.path().split(u'/', Qt::SkipEmptyParts);
    if (codeHosts.contains(host)) return releaseFeed(label, url, segments);
    if (videoHosts.contains(host)) return videoFeed(label, url, segments);
    return feedAt(label, url, FollowedFeed::Kind::other);
}

} // namespace kobble::platform
