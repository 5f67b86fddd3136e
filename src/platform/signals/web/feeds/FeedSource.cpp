/*
 * Polls the configured https feeds and emits the headlines whose ids are in no feed's memory. Each
 * tick copies the address list and starts one request per address. An answer is parsed without the
 * lock, compared and recorded under it, and emitted after it is released. Requests hold the shared
 * state weakly, so an answer that outlives the source does nothing.
 */
#include "platform/signals/web/feeds/FeedSource.hpp"

#include "platform/signals/web/feeds/FeedParser.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/web/SeenIds.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace kobble::platform {

using signals::Headline;

struct FeedSource::Feeds {
    std::mutex lock;
    std::vector<std::string> addresses;
    std::optional<signals::HubHandle> hub;
    std::map<std::string, signals::SeenIds> seen; // by feed address: present once a read was accepted

    // Call with `lock` held. When two feeds carry the same id, the answer handled first shows it.
    bool metAnywhere(const std::string& id) const {
        return std::ranges::any_of(seen, [&](const auto& entry) { return entry.second.contains(id); });
    }

    // One answer: the headlines no feed has shown go out as one event.
    void take(const std::string& address, const std::expected<HttpReply, HttpTransport::Error>& reply) {
        if (!reply || reply->status >= 400) return;
        const auto parsed = FeedParser::parse(QByteArrayView(reply->body.data(), qsizetype(reply->body.size())),
                                              FeedParser::sourceNamed(address, QStringLiteral("News")));
        const auto headlines = parsed.value_or(std::vector<Headline>{});
        std::vector<Headline> fresh;
        std::optional<signals::HubHandle> to;
        {
            std::scoped_lock hold(lock);
            // Must come before `try_emplace`, which creates the entry and would make every feed
            // look primed.
            const bool primed = seen.contains(address);
            auto& memory = seen.try_emplace(address, rememberedPerFeed).first->second;
            for (const auto& headline : headlines)
                if (!metAnywhere(headline.id)) fresh.push_back(headline);
            // Headlines cut off below are remembered too: a first page of 30 new ones emits 1 and
            // records 30, so the other 29 do not come out at the next tick.
            for (const auto& headline : headlines)
                memory.insert(headline.id);
            // A feed met for the first time shows one headline, not its whole page.
            if (!primed && fresh.size() > 1) fresh.resize(1);
            to = hub;
        }
        if (!fresh.empty() && to) to->emit(signals::event::Headlines{std::move(fresh)});
    }
};

FeedSource::FeedSource(std::shared_ptr<HttpTransport> transport, TimerClock& clock)
    : transport_(std::move(transport)), feeds_(std::make_shared<Feeds>()), loop_("feeds", clock) {}

FeedSource::~FeedSource() {
    loop_.stop();
}

signals::SignalKinds FeedSource::kinds() const {
    return {signals::SignalKind::feeds};
}

void FeedSource::start(signals::HubHandle hub, const signals::SourceConfig& config) {
    // Addresses and hub are set before the loop starts, since the first tick comes at once and an
    // answer without a hub would record its headlines but emit nothing.
    reconfigure(config);
    {
        std::scoped_lock hold(feeds_->lock);
        feeds_->hub = hub;
    }
    loop_.start(
        std::move(hub), std::max(config.feedInterval, shortestInterval),
        [this](SourceLoop::Ticket) { readAll(); }, SourceLoop::FirstTick::now);
}

void FeedSource::reconfigure(const signals::SourceConfig& config) {
    std::scoped_lock hold(feeds_->lock);
    feeds_->addresses.clear();
    std::ranges::copy_if(config.feedURLs, std::back_inserter(feeds_->addresses),
                         [](const std::string& url) { return url.starts_with("https://"); });
}

void FeedSource::stop() {
    loop_.stop();
}

void FeedSource::readAll() {
    std::vector<std::string> addresses;
    {
        std::scoped_lock hold(feeds_->lock);
        // Copied so that `get` runs unlocked; an answer delivered inside that call would otherwise
        // lock the same mutex twice.
        addresses = feeds_->addresses;
    }
    for (const auto& address : addresses)
        transport_->get(address, [feeds = std::weak_ptr<Feeds>(feeds_), address](auto reply) {
            if (const auto alive = feeds.lock()) alive->take(address, reply);
        });
}

} // namespace kobble::platform
