/*
 * Polls the followed feeds and emits each one's new entries as a separate event. The feed list,
 * the hub and the memories sit in one shared state behind one lock, used by configuration changes,
 * ticks and answers alike. An answer hands the feed's old memory to `FollowedAnnouncement::of`,
 * stores the one it gets back, and emits once the lock is released.
 */
#include "platform/signals/web/feeds/FollowSource.hpp"

#include "platform/signals/web/feeds/FeedParser.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/web/FollowedAnnouncement.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace kobble::platform {

using signals::FollowedFeed;
using signals::SeenIds;

struct FollowSource::Feeds {
    std::mutex lock;
    std::vector<FollowedFeed> followed;
    std::optional<signals::HubHandle> hub;
    std::map<std::string, SeenIds> seen; // by feed address; none until a read found entries

    void apply(const signals::SourceConfig& config) {
        std::scoped_lock hold(lock);
        followed.clear();
        // Only https feeds count towards the limit, and the first ones win: of 30 feeds with 3 on
        // http, the first 25 of the remaining 27 are kept.
        for (const auto& feed : config.followedFeeds)
            if (feed.url.starts_with("https://") && followed.size() < mostFeeds) followed.push_back(feed);
        // Runs after the refill, so it compares with the new list. A feed pushed past the limit
        // loses its memory as well, and starts afresh if it returns.
        std::erase_if(seen, [&](const auto& entry) {
            return std::ranges::none_of(followed,
                                        [&](const FollowedFeed& f) { return f.url == entry.first; });
        });
    }

    // One answer: the feed's new entries, if any, go out as one event.
    void take(const FollowedFeed& feed, const std::expected<HttpReply, HttpTransport::Error>& reply) {
        if (!reply || reply->status >= 400) return;
        const auto headlines =
            FeedParser::parse(QByteArrayView(reply->body.data(), qsizetype(reply->body.size())),
                              FeedParser::sourceNamed(feed.url, QStringLiteral("Feed")));
        // Leaves before a memory is stored, so the next answer with entries still counts as the
        // feed's first.
        if (!headlines || headlines->empty()) return;
        std::vector<signals::FollowedItem> fresh;
        std::optional<signals::HubHandle> to;
        {
            // The check and the update share one hold of the lock; if `apply` ran between them,
            // `insert_or_assign` would bring back a memory just erased.
            std::scoped_lock hold(lock);
            // A feed dropped while its answer was under way stays forgotten.
            if (std::ranges::none_of(followed, [&](const FollowedFeed& f) { return f.url == feed.url; }))
                return;
            const auto found = seen.find(feed.url);
            std::optional<SeenIds> before;
            // The map's value is moved from until `insert_or_assign` replaces it, which no other
            // thread sees while the lock is held.
            if (found != seen.end()) before = std::move(found->second);
            auto announcement = signals::FollowedAnnouncement::of(*headlines, feed, std::move(before));
            seen.insert_or_assign(feed.url, std::move(announcement.seen));
            fresh = std::move(announcement.fresh);
            to = hub;
        }
        if (!fresh.empty() && to) to->emit(signals::event::Followed{std::move(fresh)});
    }
};

FollowSource::FollowSource(std::shared_ptr<HttpTransport> transport, TimerClock& clock)
    : transport_(std::move(transport)), feeds_(std::make_shared<Feeds>()), loop_("follows", clock) {}

FollowSource::~FollowSource() {
    loop_.stop();
}

signals::SignalKinds FollowSource::kinds() const {
    return {signals::SignalKind::follows};
}

void FollowSource::start(signals::HubHandle hub, const signals::SourceConfig& config) {
    feeds_->apply(config);
    {
        // Taken only after `apply` has returned, because `apply` locks the same non-recursive
        // mutex.
        std::scoped_lock hold(feeds_->lock);
        feeds_->hub = hub;
    }
    loop_.start(
        std::move(hub), std::max(config.feedInterval, shortestInterval),
        [this](SourceLoop::Ticket t) { readAll(t); }, SourceLoop::FirstTick::now);
}

void FollowSource::reconfigure(const signals::SourceConfig& config) {
    feeds_->apply(config);
}

void FollowSource::stop() {
    loop_.stop();
}

void FollowSource::readAll(SourceLoop::Ticket) {
    std::vector<FollowedFeed> followed;
    {
        std::scoped_lock hold(feeds_->lock);
        followed = feeds_->followed;
    }
    for (const auto& feed : followed)
        transport_->get(feed.url, [feeds = std::weak_ptr<Feeds>(feeds_), feed](auto reply) {
            if (const auto alive = feeds.lock()) alive->take(feed, reply);
        });
}

} // namespace kobble::platform
