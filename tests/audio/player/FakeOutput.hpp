#pragma once

#include "audio/player/AudioOutput.hpp"
#include "audio/player/PlayerClock.hpp"

#include <map>
#include <memory>
#include <vector>

namespace kobble::audio::testing {

// What a fake stream was asked to do, kept after the stream is gone.
struct StreamLog {
    std::vector<SoundBuffer> queued;
    std::vector<float> volumes;
    bool running = true;
    bool released = false;
};

class FakeOutput final : public AudioOutput {
public:
    // While set, start returns null; the attempt still counts in starts but adds no entry to
    // streams.
    bool refuse = false;
    int starts = 0;
    std::vector<std::shared_ptr<StreamLog>> streams;

    std::unique_ptr<AudioStream> start() override {
        ++starts;
        if (refuse) return nullptr;
        streams.push_back(std::make_shared<StreamLog>());
        return std::make_unique<Stream>(streams.back());
    }

    // Every sound queued on any stream, in order.
    std::vector<SoundBuffer> played() const {
        std::vector<SoundBuffer> all;
        for (const auto& s : streams)
            all.insert(all.end(), s->queued.begin(), s->queued.end());
        return all;
    }

private:
    class Stream final : public AudioStream {
    public:
        explicit Stream(std::shared_ptr<StreamLog> log) : log_(std::move(log)) {}
        // The log outlives the stream through the output's own pointer, which makes the moment of
        // release visible to tests.
        ~Stream() override { log_->released = true; }
        bool isRunning() const override { return log_->running; }
        void setVolume(float volume) override { log_->volumes.push_back(volume); }
        void enqueue(SoundBuffer sound) override { log_->queued.push_back(std::move(sound)); }

    private:
        std::shared_ptr<StreamLog> log_;
    };
};

// A clock that moves only when told to, running what falls due.
class ManualPlayerClock final : public PlayerClock {
public:
    double now() const override { return now_; }
    Timer runAt(double time, std::function<void()> work) override {
        // The counter is raised first, so the first timer is 1 and 0 is never handed out. Later
        // timers sort after earlier ones.
        timers_.emplace(++last_, Pending{time, std::move(work)});
        return last_;
    }
    void cancel(Timer timer) override { timers_.erase(timer); }

    // Runs due work earliest first; the strict comparison keeps equal times in scheduling order.
    // It searches again after each callback, because the work may add or cancel timers, even ones
    // due within this same advance.
    void advance(double seconds) {
        const double until = now_ + seconds;
        for (;;) {
            auto due = timers_.end();
            for (auto it = timers_.begin(); it != timers_.end(); ++it)
                if (it->second.time <= until && (due == timers_.end() || it->second.time < due->second.time))
                    due = it;
            if (due == timers_.end()) break;
            // Work scheduled for a time already past must not turn the clock back.
            now_ = std::max(now_, due->second.time);
            // Moved out and erased before it runs, so the work can cancel its own timer or
            // schedule another without disturbing an entry in use.
            auto work = std::move(due->second.work);
            timers_.erase(due);
            work();
        }
        now_ = until;
    }
    std::size_t pending() const { return timers_.size(); }

private:
    struct Pending {
        double time;
        std::function<void()> work;
    };
    double now_ = 1000;
    Timer last_ = 0;
    std::map<Timer, Pending> timers_;
};

} // namespace kobble::audio::testing
