/*
 * Carries out what the score logic in `State::live` decides: each loop tick takes one step from
 * it, such as an HTTP poll, a stream to open, a ping or a close. Poll replies and stream messages
 * are merged back into the same `live` and reach the hub through `publish`. Both hold `State`
 * weakly and a writer of their run, so what comes after the source or the run has ended is not
 * published. Both take `publishing` before `lock`, and let go of `lock` before they publish.
 */
#include "platform/signals/web/ScoresSource.hpp"

#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/scores/LiveScores.hpp"

#include <QUrl>
#include <QUrlQuery>
#include <mutex>
#include <utility>

namespace kobble::platform {

using signals::LiveScores;

// Shared, so an answer that has locked its weak pointer keeps the mutexes alive until it is done,
// even if the source goes meanwhile.
struct ScoresSource::State {
    std::mutex lock; // guards `live`
    LiveScores live;
    // Held from a reading's merge to the end of its publication, so readings publish in the order
    // they merged; the hub's lock is never taken under `lock`.
    std::mutex publishing;
};

namespace {

QString joined(const std::vector<std::string>& leagues) {
    QStringList codes;
    for (const std::string& code : leagues) codes << QString::fromStdString(code);
    return codes.join(',');
}

std::optional<std::string> withLeagues(QUrl url, const std::vector<std::string>& leagues) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("leagues"), joined(leagues));
    url.setQuery(query);
    // Validity is tested on the finished address, so the path and scheme set by `streamURL` are
    // covered too.
    if (!url.isValid()) return std::nullopt;
    return url.toString(QUrl::FullyEncoded).toStdString();
}

LiveScores::Settings settingsOf(const signals::SourceConfig& config) {
    LiveScores::Settings settings{.leagues = config.scoreLeagues,
                                  .followed = {config.followedTeams.begin(), config.followedTeams.end()},
                                  .names = {config.followedNames.begin(), config.followedNames.end()},
                                  .skipped = {config.skippedGames.begin(), config.skippedGames.end()}};
    // Without a scores address both URLs stay unset; an invalid or relative address leaves them
    // empty as well.
    if (config.scoresURL) {
        settings.pollURL = ScoresSource::pollURL(*config.scoresURL, config.scoreLeagues);
        settings.streamURL = ScoresSource::streamURL(*config.scoresURL, config.scoreLeagues);
    }
    return settings;
}

// What a reading changed reaches the hub: the games first, then every moment in order.
void publish(const SourceRun::Writer& writer, const LiveScores::Publication& publication) {
    writer.update([games = publication.games](signals::SignalSnapshot& s) { s.games = games; });
    for (const signals::ScoreMoment& moment : publication.moments) writer.emit(signals::event::Score{moment});
}

} // namespace

// What the scores stream says, heard into the live scores and published while the run it was
// opened in lasts.
class ScoresSource::StreamReader final : public WebSocketListener {
public:
    // The transport is kept weakly because its sockets' handlers hold this listener; an owning
    // pointer back would keep both alive.
    StreamReader(std::weak_ptr<State> state, SourceRun::Writer writer, WallClock wall,
                 const std::shared_ptr<WebSocketTransport>& transport)
        : state_(std::move(state)), writer_(std::move(writer)), wall_(std::move(wall)),
          transport_(transport) {}

    void message(WebSocketTransport::Id id, std::optional<std::string> text) override {
        const auto state = state_.lock();
        if (!state || !writer_.current()) return;
        std::scoped_lock publishing(state->publishing);
        LiveScores::Heard heard;
        {
            std::scoped_lock hold(state->lock);
            // A frame without text is passed on as such, and the id lets `live` tell whether the
            // stream is still the current one.
            heard = state->live.listen(id, text ? std::optional<std::string_view>(*text) : std::nullopt,
                                       wall_().secondsSince1970);
        }
        // A stream that was replaced or dropped is not read on.
        if (!heard.current) {
            if (const auto open = transport_.lock()) open->close(id, WebSocketTransport::goingAway);
            return;
        }
        if (heard.publication) publish(writer_, *heard.publication);
    }
    void ended(WebSocketTransport::Id id) override {
        // Unlike `message`, this does not ask whether the run is current, so `live` still learns
        // of a stream's end after the run is over.
        if (const auto state = state_.lock()) {
            std::scoped_lock hold(state->lock);
            state->live.ended(id);
        }
    }

private:
    std::weak_ptr<State> state_;
    const SourceRun::Writer writer_;
    const WallClock wall_;
    std::weak_ptr<WebSocketTransport> transport_;
};

ScoresSource::ScoresSource(std::shared_ptr<HttpTransport> http, std::shared_ptr<WebSocketTransport> stream,
                           TimerClock& clock, WallClock wall)
    : http_(std::move(http)), stream_(std::move(stream)), wall_(std::move(wall)),
      state_(std::make_shared<State>()), loop_("scores", clock) {}

// Stopping here closes an open stream while the transport and the state still exist.
ScoresSource::~ScoresSource() { stop(); }

signals::SignalKinds ScoresSource::kinds() const { return {signals::SignalKind::scores}; }

std::optional<std::string> ScoresSource::pollURL(const std::string& endpoint, const std::vector<std::string>& leagues) {
    const QUrl url(QString::fromStdString(endpoint));
    // A relative address names no host to ask, so it gives no URL, just like an invalid one.
    if (!url.isValid() || url.isRelative()) return std::nullopt;
    return withLeagues(url, leagues);
}

std::optional<std::string> ScoresSource::streamURL(const std::string& endpoint,
                                                   const std::vector<std::string>& leagues) {
    QUrl url(QString::fromStdString(endpoint));
    if (!url.isValid() || url.isRelative()) return std::nullopt;
    QString path = url.path();
    // Both "/v1" and "/v1/" become "/v1/stream", and an empty path becomes "/stream".
    url.setPath(path + (path.endsWith('/') ? "" : "/") + "stream");
    url.setScheme(url.scheme() == QStringLiteral("http") ? QStringLiteral("ws") : QStringLiteral("wss"));
    return withLeagues(url, leagues);
}

void ScoresSource::start(signals::HubHandle hub, const signals::SourceConfig& config) {
    // Carries the id of a stream given up out of the locked block: the transport is not called
    // while `lock` is held.
    std::optional<std::uint64_t> closed;
    {
        std::scoped_lock hold(state_->lock);
        closed = state_->live.reconfigure(settingsOf(config));
        // Set before the loop starts, so the immediate first tick already decides with the new
        // settings.
        state_->live.pollNext();
    }
    closing(closed);
    loop_.start(std::move(hub), LiveScores::tickPeriod, [this](SourceLoop::Ticket t) { tick(t); },
                SourceLoop::FirstTick::now);
}

void ScoresSource::reconfigure(const signals::SourceConfig& config) {
    std::optional<std::uint64_t> closed;
    {
        std::scoped_lock hold(state_->lock);
        // The loop runs on with the same ticket; its next tick decides by the new settings.
        closed = state_->live.reconfigure(settingsOf(config));
    }
    closing(closed);
}

void ScoresSource::stop() {
    // The loop stops before the stream is taken: in the other order, a tick in between could open
    // a stream that nobody closes.
    loop_.stop();
    std::optional<std::uint64_t> closed;
    {
        std::scoped_lock hold(state_->lock);
        closed = state_->live.takeStream();
    }
    closing(closed);
}

void ScoresSource::closing(std::optional<std::uint64_t> stream) {
    if (stream) stream_->close(*stream, WebSocketTransport::goingAway);
}

void ScoresSource::tick(SourceLoop::Ticket ticket) {
    LiveScores::Step step;
    {
        // Only the decision is made under the lock; the step itself is carried out after it is
        // released.
        std::scoped_lock hold(state_->lock);
        step = state_->live.decide(wall_().secondsSince1970);
    }
    const SourceRun::Writer writer = loop_.run().writer(ticket);
    // The reply handler captures this, the writer and a copy of the clock instead of `this`, as a
    // reply may come after the source is destroyed.
    const std::weak_ptr<State> weak = state_;
    const auto now = [wall = wall_] { return wall().secondsSince1970; };
    if (const auto* poll = std::get_if<LiveScores::Poll>(&step)) {
        http_->get(poll->url, [weak, writer, now](std::expected<HttpReply, HttpTransport::Error> reply) {
            const auto state = weak.lock();
            // A request that got no answer ends here and changes nothing. An answer with any
            // status goes on to `polled`, which judges it.
            if (!state || !reply || !writer.current()) return;
            std::scoped_lock publishing(state->publishing);
            std::optional<LiveScores::Publication> read;
            {
                std::scoped_lock hold(state->lock);
                // The service marks its last answer so while its source cannot answer.
                const auto stale = reply->headers.find("x-data-stale");
                // The time is read when the reply is merged, not when the request left. A missing
                // header counts as fresh, and so does any value other than "true".
                read = state->live.polled(reply->status, reply->body, now(),
                                          stale != reply->headers.end() && stale->second == "true");
            }
            // `lock` is free again but `publishing` is still held, so no stream message can merge
            // or publish until this reading is out.
            if (read) publish(writer, *read);
        });
    } else if (const auto* connect = std::get_if<LiveScores::Connect>(&step)) {
        // The reader takes this tick's writer, so messages on the stream are ignored once that run
        // is over.
        stream_->open(connect->stream, connect->url,
                      std::make_shared<StreamReader>(weak, writer, wall_, stream_));
    } else if (const auto* ping = std::get_if<LiveScores::Ping>(&step)) {
        stream_->send(ping->stream, "ping");
    } else if (const auto* dead = std::get_if<LiveScores::DropDead>(&step)) {
        stream_->close(dead->stream, WebSocketTransport::goingAway);
    }
}

} // namespace kobble::platform
