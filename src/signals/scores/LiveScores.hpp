#pragma once

#include "signals/scores/ScoreDiff.hpp"
#include "signals/scores/ScoreGame.hpp"
#include "signals/scores/ScoreMoment.hpp"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kobble::signals {

// What the scores source knows and decides, without a socket: the games of the chosen leagues as
// last read, when each was read, and the one decision of every tick: open the live stream, poll
// over HTTP, ping the stream, drop a dead one, or wait. Readings merge into the games and yield
// the games to publish and the moments to tell. Times are seconds since 1970.
//
// The poll runs every 20 s while a followed game is on (or due within 20 minutes) and no stream
// is open, every 300 s beside an open stream, every 900 s otherwise. While busy, the stream is
// tried under a back-off of 2, 4, 8 ... 60 s that the first message that reads resets; it is
// pinged every 25 s and dropped when silent for a minute or when no followed game is on or due
// within the hour.
class LiveScores {
public:
    using Keys = ScoreDiff::Keys;
    using StreamId = std::uint64_t;

    static constexpr double tickPeriod = 5;
    static constexpr double busyAhead = 1200;
    static constexpr double keepStreamAhead = 3600;
    static constexpr double silenceLimit = 60;
    static constexpr double pingInterval = 25;
    static constexpr double pollBesideStream = 300;
    static constexpr double pollBusy = 20;
    static constexpr double pollIdle = 900;
    static constexpr double firstBackoff = 2;
    static constexpr double backoffCap = 60;
    static constexpr double keepLiveFor = 600;       // a live game missing from a full read
    static constexpr double busyAfterKickoff = 10800; // a game still called scheduled

    struct Settings {
        std::optional<std::string> pollURL;   // none: the source is off
        std::optional<std::string> streamURL; // none: no stream is opened
        std::vector<std::string> leagues;
        Keys followed;
        Keys names;
        Keys skipped;
        bool operator==(const Settings&) const = default;
    };

    struct Connect {
        std::string url;
        StreamId stream; // the id the new stream goes by
    };
    struct Poll {
        std::string url;
    };
    struct Ping {
        StreamId stream;
    };
    struct DropDead {
        StreamId stream; // no longer read: the caller closes it
    };
    struct Wait {};
    using Step = std::variant<Connect, Poll, Ping, DropDead, Wait>;

    // What a reading changed: the followed games to publish, each stamped with when its data
    // came, and the moments to tell after them.
    struct Publication {
        std::vector<ScoreGame> games;
        std::vector<ScoreMoment> moments;
    };

    // A message of a stream: whether that stream is still the one being read (a stale one is
    // closed by the caller), and what it changed.
    struct Heard {
        bool current = false;
        std::optional<Publication> publication;
    };

    // New settings while running; the next tick polls. Changed leagues (their order too) forget
    // the games, so the next reading only sets the baseline, and give the open stream to close.
    std::optional<StreamId> reconfigure(Settings settings);
    // The next tick polls, as after a start.
    void pollNext() { lastFetch_ = distantPast; }
    Step decide(double now);
    // Stops reading the stream, if one is open, and gives it to close. The games stay.
    std::optional<StreamId> takeStream();

    // An HTTP answer: a 200 whose body reads replaces the games; anything else changes nothing.
    // A `stale` one is the service's last answer again while its source is down: the games it
    // had before keep the time they were last read, so their age goes on counting.
    std::optional<Publication> polled(int status, std::string_view body, double now, bool stale = false);
    // A text message of a stream (none: a binary one). Every message of the current stream
    // counts as heard.
    Heard listen(StreamId stream, std::optional<std::string_view> text, double now);
    // The stream failed or the server closed it.
    void ended(StreamId stream);

    // A batch of games read at `at`: replacing is a full read (live games it lacks stay for
    // `keepLiveFor`), otherwise an update of the games it names.
    Publication apply(const std::vector<ScoreGame>& games, bool replacing, double at);
    // Every held game was confirmed at `at`; none when nothing is held yet.
    std::optional<Publication> confirm(double at);

    const std::optional<std::vector<ScoreGame>>& games() const { return games_; }
    double backoff() const { return backoff_; }
    std::optional<StreamId> stream() const { return socket_; }

    // The incoming games, then the old live games they lack that were read at most
    // `keepLiveFor` before `now`.
    static std::vector<ScoreGame> keepingLive(const std::vector<ScoreGame>& old, const std::vector<ScoreGame>& incoming,
                                              const std::map<std::string, double>& readAt, double now);
    // Whether some followed game is live, at half time, or due to start within `ahead` seconds
    // and started less than three hours ago.
    static bool isBusy(const std::optional<std::vector<ScoreGame>>& games, const Keys& followed, const Keys& names,
                       const Keys& skipped, double ahead, double now);

private:
    static constexpr double distantPast = -std::numeric_limits<double>::infinity();

    bool busy(double ahead, double now) const;
    std::vector<ScoreGame> stamped(const std::vector<ScoreGame>& games, double now) const;

    Settings settings_;
    std::optional<std::vector<ScoreGame>> games_;
    std::map<std::string, double> readAt_;
    double lastFetch_ = distantPast;
    std::optional<StreamId> socket_;
    double lastHeard_ = distantPast;
    double lastPing_ = distantPast;
    double nextConnect_ = distantPast;
    double backoff_ = firstBackoff;
    StreamId lastStream_ = 0;
};

} // namespace kobble::signals
