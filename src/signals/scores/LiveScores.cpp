#include "signals/scores/LiveScores.hpp"

#include "signals/scores/ScoresFeed.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace kobble::signals {

std::optional<LiveScores::StreamId> LiveScores::reconfigure(Settings settings) {
    if (settings == settings_) return std::nullopt;
    std::optional<StreamId> closing;
    if (settings.leagues != settings_.leagues) {
        games_.reset();
        readAt_.clear();
        closing = takeStream();
    }
    settings_ = std::move(settings);
    lastFetch_ = distantPast;
    return closing;
}

bool LiveScores::busy(double ahead, double now) const {
    return isBusy(games_, settings_.followed, settings_.names, settings_.skipped, ahead, now);
}

LiveScores::Step LiveScores::decide(double now) {
    if (!settings_.pollURL || settings_.leagues.empty() || settings_.followed.empty()) return Wait{};
    const bool isBusyNow = busy(busyAhead, now);
    double interval = pollIdle;
    if (socket_) {
        if (now - lastHeard_ > silenceLimit || (!isBusyNow && !busy(keepStreamAhead, now)))
            return DropDead{*std::exchange(socket_, std::nullopt)};
        if (now - lastPing_ >= pingInterval) {
            lastPing_ = now;
            return Ping{*socket_};
        }
        interval = isBusyNow ? pollBesideStream : pollIdle;
    } else if (isBusyNow) {
        if (now >= nextConnect_ && settings_.streamURL) {
            nextConnect_ = now + backoff_;
            backoff_ = std::min(backoffCap, backoff_ * 2);
            socket_ = ++lastStream_;
            lastHeard_ = now;
            lastPing_ = now;
            return Connect{*settings_.streamURL, *socket_};
        }
        interval = pollBusy;
    }
    if (now - lastFetch_ < interval) return Wait{};
    lastFetch_ = now;
    return Poll{*settings_.pollURL};
}

std::optional<LiveScores::StreamId> LiveScores::takeStream() { return std::exchange(socket_, std::nullopt); }

std::optional<LiveScores::Publication> LiveScores::polled(int status, std::string_view body, double now, bool stale) {
    if (status != 200) return std::nullopt;
    auto reply = ScoresResponse::read(body);
    if (!reply) return std::nullopt;
    if (!stale) return apply(reply->games, true, now);
    const std::map<std::string, double> readBefore = readAt_;
    Publication out = apply(reply->games, true, now);
    for (const auto& [id, at] : readBefore)
        if (const auto found = readAt_.find(id); found != readAt_.end()) found->second = at;
    out.games = stamped(*games_, now);
    return out;
}

LiveScores::Heard LiveScores::listen(StreamId stream, std::optional<std::string_view> text, double now) {
    if (socket_ != stream) return {};
    lastHeard_ = now;
    Heard heard{.current = true};
    if (!text || !text->starts_with('{')) return heard;
    auto message = ScoresStreamMessage::read(*text);
    if (!message) return heard;
    backoff_ = firstBackoff;
    if (message->type == "snapshot") {
        heard.publication = apply(message->games, true, now);
    } else if (message->type == "update") {
        heard.publication = apply(message->games, false, now);
    } else if (message->type == "tick") {
        heard.publication = confirm(now);
    }
    return heard;
}

void LiveScores::ended(StreamId stream) {
    if (socket_ == stream) socket_.reset();
}

LiveScores::Publication LiveScores::apply(const std::vector<ScoreGame>& games, bool replacing, double at) {
    Publication out;
    // The first reading after a start or a change of leagues only sets the baseline.
    if (games_)
        out.moments = ScoreDiff::moments(*games_, games, settings_.followed, settings_.names, settings_.skipped);
    std::vector<ScoreGame> previous = games_ ? std::move(*games_) : std::vector<ScoreGame>{};
    games_ = replacing ? keepingLive(previous, games, readAt_, at) : ScoreGame::merged(std::move(previous), games);
    for (const ScoreGame& game : games) readAt_[game.id] = at;
    out.games = stamped(*games_, at);
    return out;
}

std::optional<LiveScores::Publication> LiveScores::confirm(double at) {
    if (!games_) return std::nullopt;
    for (const ScoreGame& game : *games_) readAt_[game.id] = at;
    return Publication{.games = stamped(*games_, at)};
}

std::vector<ScoreGame> LiveScores::stamped(const std::vector<ScoreGame>& games, double now) const {
    std::vector<ScoreGame> out;
    for (const ScoreGame& game : games) {
        if (!ScoreDiff::follows(settings_.followed, game, settings_.names, settings_.skipped)) continue;
        ScoreGame published = game;
        const auto read = readAt_.find(game.id);
        published.fetchedAt = read == readAt_.end() ? now : read->second;
        out.push_back(std::move(published));
    }
    return out;
}

std::vector<ScoreGame> LiveScores::keepingLive(const std::vector<ScoreGame>& old, const std::vector<ScoreGame>& incoming,
                                               const std::map<std::string, double>& readAt, double now) {
    std::set<std::string_view> incomingIds;
    for (const ScoreGame& game : incoming) incomingIds.insert(game.id);
    std::vector<ScoreGame> out = incoming;
    for (const ScoreGame& game : old) {
        if (game.status != ScoreGame::Status::live && game.status != ScoreGame::Status::halftime) continue;
        if (incomingIds.contains(game.id)) continue;
        const auto read = readAt.find(game.id);
        if (now - (read == readAt.end() ? 0.0 : read->second) <= keepLiveFor) out.push_back(game);
    }
    return out;
}

bool LiveScores::isBusy(const std::optional<std::vector<ScoreGame>>& games, const Keys& followed, const Keys& names,
                        const Keys& skipped, double ahead, double now) {
    if (!games) return false;
    return std::ranges::any_of(*games, [&](const ScoreGame& game) {
        if (!ScoreDiff::follows(followed, game, names, skipped)) return false;
        switch (game.status) {
        case ScoreGame::Status::live:
        case ScoreGame::Status::halftime: return true;
        case ScoreGame::Status::scheduled: return game.start - now < ahead && now - game.start < busyAfterKickoff;
        case ScoreGame::Status::final:
        case ScoreGame::Status::postponed: return false;
        }
        return false;
    });
}

} // namespace kobble::signals
